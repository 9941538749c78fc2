#pragma once

#include <vector>

#include "engine/graphics/Decal.h"
#include "engine/graphics/Lens.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/Water.h"

namespace engine {

/// One mesh at one place.
struct MeshDraw {
    SharedMesh mesh;
    Matrix model{1};
    Surface surface;
    MeshPose pose;
};

/// All that one lens sees of a world, as plain values, listed in the order in which it is drawn.
struct WorldView {
    Lens lens;
    Water water;
    Color background = kClear;
    float time = 0;          // seconds; moves the caustics, the kelp and the chevrons
    float outlineScale = 1;  // 1 where the picture's height stands for 1920 design pixels
    /// A point, and a radius around it in w, that scenery in front of it thins out to show; none while w is
    /// 0.
    Vector4 clearing{0};
    Vector3 clearingSpan{0};  // from the clearing's point to the far end of it, which keeps the same radius

    std::vector<MeshDraw> meshes;
    std::vector<MeshDraw> floors;  // only their mesh and their place count
    std::vector<Decal> decals;     // hidden by meshes in front of them
    std::vector<Decal> overlays;   // over everything

    /// Adds the blob shadow of something at `position`. `right` and `forward` are its half width and length.
    void AddShadow(Vector3 position, Vector3 right, Vector3 forward, float opacity = 1);
};

/// Where scenery may thin out before a view's clearing, worked out once for all the view's draws.
class ThinningCone {
public:
    explicit ThinningCone(const WorldView& view);

    /// Whether any of `draw` may lie where scenery thins out, however a shader bends it.
    bool MayThin(const MeshDraw& draw) const;

private:
    enum class Reach : std::uint8_t { Nothing, Everything, Cone };

    Reach _reach = Reach::Nothing;
    Vector3 _eye{0};
    Vector3 _axis{0};     // from the eye through the middle of the clearing's span
    float _slope = 0;     // of the cone's side, across for each unit along
    float _nearest = 0;   // along the axis, before which anything may thin
    float _farthest = 0;  // along the axis, beyond which nothing thins
};

}  // namespace engine
