#pragma once

#include "engine/graphics/WorldView.h"

namespace engine {

/// What visuals draw into: a view being filled, which leaves out whatever its lens cannot see.
class Viewer {
public:
    /// The view's lens must be set.
    explicit Viewer(WorldView& view);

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
    bool Sees(const Mesh& mesh, const Matrix& model, float slack) const;
    bool Sees(const Decal& decal) const;

    WorldView& _view;
    Frustum _frustum;
    Vector3 _right;
    Vector3 _up;
    std::vector<std::pair<int, Decal>> _decals;
};

}  // namespace engine
