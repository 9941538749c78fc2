/*
 * Keeps a list of timed points along the object's way and turns each neighbouring pair into a
 * ribbon decal. A draw first extends the list, then walks it from oldest to newest, and adjoining
 * pieces share a cross-section so that they meet without a gap. Points are taken only when a draw
 * happens. Disabling empties the list, so a trail enabled again does not reach back to where it
 * left off.
 */
#include "engine/graphics/TrailRenderer.h"

#include "engine/graphics/Viewer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kPointSpacing = 0.2f;
constexpr float kTeleportDistance = 6;  // no swimmer covers this in a frame

}  // namespace

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Data("lifetime", &TrailRenderer::_lifetime).Above(0);
    fields.Data("width", &TrailRenderer::_width).AtLeast(0);
    fields.Data("widthMultiplier", &TrailRenderer::_widthMultiplier).AtLeast(0);
    fields.Data("color", &TrailRenderer::_color);
}

void TrailRenderer::Draw(Viewer& viewer) {
    Extend();
    Rib older = RibAt(0);
    for (std::size_t index = 1; index < _points.size(); ++index) {
        const Rib newer = RibAt(index);
        viewer.AddDecal({DecalKind::Ribbon,
                         {older.left, newer.left, newer.right, older.right},
                         {older.color, newer.color, newer.color, older.color}});
        older = newer;
    }
}

void TrailRenderer::OnDisable() {
    Visual::OnDisable();
    Clear();
}

void TrailRenderer::Extend() {
    const Point head{transform().position(), Time::time()};
    // A jump of more than 6 units starts a new trail, or a ribbon would stretch across the gap.
    if (!_points.empty() && glm::distance(_points.back().position, head.position) > kTeleportDistance) {
        Clear();
    }
    // Dropping points older than the lifetime keeps the age in RibAt from passing 1, where the
    // opacity would turn negative.
    std::erase_if(_points, [&](const Point& point) { return head.time - point.time > _lifetime; });

    const std::size_t count = _points.size();
    // The last point moves with the object until it is 0.2 from the one before, and then it stays.
    // With points at 0 and 0.15, a head at 0.25 replaces the second; the next draw finds them 0.25
    // apart and adds a third.
    if (count >= 2 && glm::distance(_points[count - 2].position, _points.back().position) < kPointSpacing) {
        _points.back() = head;
    } else {
        _points.push_back(head);
    }
}

TrailRenderer::Rib TrailRenderer::RibAt(std::size_t index) const {
    const Point& point = _points[index];
    // At either end the point stands in for its missing neighbour, so the direction comes from one
    // side only.
    const Vector3 behind = _points[index > 0 ? index - 1 : 0].position;
    const Vector3 ahead = _points[std::min(index + 1, _points.size() - 1)].position;
    const float age = static_cast<float>(Time::time() - point.time) / _lifetime;
    // At half the lifetime the ribbon has 1 - 0.25 = 0.75 of its width, and half of its colour's
    // opacity.
    const float halfWidth = _width * _widthMultiplier * (1 - age * age) / 2;
    const Vector3 side = Normalized(glm::cross(kUp, ahead - behind)) * halfWidth;
    const Color color = _color.Evaluate(age);
    return {point.position - side, point.position + side, color.WithAlpha(color.a * (1 - age))};
}

}  // namespace engine
