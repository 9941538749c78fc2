#include "engine/graphics/Viewer.h"

namespace engine {

Viewer::Viewer(WorldView& view)
    : _view(view), _frustum(view.lens), _right(view.lens.rotation * kRight), _up(view.lens.rotation * kUp) {}

void Viewer::AddMesh(const SharedMesh& mesh, const Matrix& model, const Surface& surface,
                     const MeshPose& pose) {
    // The shader bends a mesh beyond its bounds: by its pose, and a little by sway and outline.
    const float bend = std::abs(pose.wag) + std::abs(pose.turn) + std::abs(pose.flap) + 0.15f;
    if (mesh && Sees(*mesh, model, bend)) {
        _view.meshes.push_back({mesh, model, surface, pose});
    }
}

void Viewer::AddDecal(const Decal& decal, int sortingOrder) {
    if (Sees(decal)) {
        _decals.emplace_back(sortingOrder, decal);
    }
}

void Viewer::AddOverlay(const Decal& decal) {
    if (Sees(decal)) {
        _view.overlays.push_back(decal);
    }
}

void Viewer::Finish() {
    std::ranges::stable_sort(_decals, {}, &std::pair<int, Decal>::first);
    for (const auto& [sortingOrder, decal] : _decals) {
        _view.decals.push_back(decal);
    }
}

bool Viewer::Sees(const Mesh& mesh, const Matrix& model, float slack) const {
    const Bounds& local = mesh.bounds();
    Bounds bounds{model * Vector4(local.center, 1), Vector3(0)};
    for (int axis = 0; axis < 3; ++axis) {
        bounds.extents += glm::abs(Vector3(model[axis])) * (local.extents[axis] + slack);
    }
    return bounds.extents != Vector3(0) && _frustum.Touches(bounds);
}

bool Viewer::Sees(const Decal& decal) const {
    const auto& [a, b, c, d] = decal.corners;
    const Vector3 low = glm::min(glm::min(a, b), glm::min(c, d));
    const Vector3 high = glm::max(glm::max(a, b), glm::max(c, d));
    return _frustum.Touches({(low + high) * 0.5f, (high - low) * 0.5f});
}

}  // namespace engine
