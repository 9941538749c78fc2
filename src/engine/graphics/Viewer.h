#pragma once

#include "engine/graphics/WorldView.h"
#include "engine/host/Frame.h"

namespace engine {

/// What visuals draw into: a view being filled, which leaves out whatever its lens cannot see.
class Viewer {
public:
    /// The view's lens must be set. With `drawers`, it notes who drew each thing, as `setDrawer` says.
    explicit Viewer(WorldView& view, Drawers* drawers = nullptr);

    /// Whoever draws from now on, until the next call or `Finish`.
    void setDrawer(const Object* drawer);

    WorldView& view() const { return _view; }
    bool Sees(Vector3 center, float radius) const { return _frustum.Touches(center, radius); }
    /// The screen's axes in the world, for what faces the camera.
    Vector3 right() const { return _right; }
    Vector3 up() const { return _up; }

    void AddMesh(const SharedMesh& mesh, const Matrix& model, const Surface& surface,
                 const MeshPose& pose = {});
    /// Decals lie over all shadows, and over decals of a lower `sortingOrder`.
    void AddDecal(const Decal& decal, int sortingOrder = 0);
    void AddOverlay(const Decal& decal);

    /// Hands the view its decals, in order. Call it once, last.
    void Finish();

private:
    void NoteDrawer();
    bool Sees(const Mesh& mesh, const Matrix& model, float slack) const;
    bool Sees(const Decal& decal) const;

    struct SortedDecal {
        int sortingOrder;
        Decal decal;
        const Object* drawer;
    };

    WorldView& _view;
    Drawers* _drawers;
    const Object* _drawer = nullptr;
    Frustum _frustum;
    Vector3 _right;
    Vector3 _up;
    std::vector<SortedDecal> _decals;
};

}  // namespace engine
