/*
 * Fills a view with what its frustum touches. Meshes and overlays go straight into the view's
 * lists, while decals wait in a list of their own until Finish sorts and appends them. When
 * drawers are noted, lists that run parallel to the view's record who drew each entry.
 */
#include "engine/graphics/Viewer.h"

namespace engine {

// The frustum and the screen's axes are worked out here once, so a lens changed afterwards has no
// effect on them.
Viewer::Viewer(WorldView& view, Drawers* drawers)
    : _view(view),
      _drawers(drawers),
      _frustum(view.lens),
      _right(view.lens.rotation * kRight),
      _up(view.lens.rotation * kUp) {}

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
        _decals.push_back({sortingOrder, decal, _drawer});
    }
}

void Viewer::AddOverlay(const Decal& decal) {
    if (Sees(decal)) {
        _view.overlays.push_back(decal);
    }
}

void Viewer::Finish() {
    // Credits the last drawer's entries, and evens out the two decal lists before sorted decals
    // are appended to both in step.
    NoteDrawer();
    // Stable, so decals of equal order stay as they were added: orders 1, 0, 1 come out as the
    // second, the first, the third.
    std::ranges::stable_sort(_decals, {}, &SortedDecal::sortingOrder);
    for (const auto& [sortingOrder, decal, drawer] : _decals) {
        _view.decals.push_back(decal);
        if (_drawers) {
            _drawers->decals.push_back(drawer);
        }
    }
}

void Viewer::setDrawer(const Object* drawer) {
    // Has to come before the change, or the new drawer would be credited with the old one's
    // entries.
    NoteDrawer();
    _drawer = drawer;
}

void Viewer::NoteDrawer() {
    // Visuals may add to the view's lists themselves, so what they added is told by how the lists grew.
    if (_drawers) {
        // Only the added entries take the current drawer: growing from 3 to 5 fills the last two
        // and leaves the first three alone.
        _drawers->meshes.resize(_view.meshes.size(), _drawer);
        _drawers->decals.resize(_view.decals.size(), _drawer);
        _drawers->overlays.resize(_view.overlays.size(), _drawer);
    }
}

bool Viewer::Sees(const Mesh& mesh, const Matrix& model, float slack) const {
    const Bounds& local = mesh.bounds();
    Bounds bounds{model * Vector4(local.center, 1), Vector3(0)};
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values give an upright world box around the turned one: without slack, half
        // extents of 1 turned 45 degrees about y become about 1.41, 1, 1.41. The slack is in the
        // mesh's own units and so scales with the model.
        bounds.extents += glm::abs(Vector3(model[axis])) * (local.extents[axis] + slack);
    }
    // A model scaled to nothing has no extents and is left out.
    return bounds.extents != Vector3(0) && _frustum.Touches(bounds);
}

bool Viewer::Sees(const Decal& decal) const {
    const auto& [a, b, c, d] = decal.corners;
    const Vector3 low = glm::min(glm::min(a, b), glm::min(c, d));
    const Vector3 high = glm::max(glm::max(a, b), glm::max(c, d));
    return _frustum.Touches({(low + high) * 0.5f, (high - low) * 0.5f});
}

}  // namespace engine
