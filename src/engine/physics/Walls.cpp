/*
 * Keeps every added shape for its whole life, but holds solids for them only while enabled.
 * Pillars and outlines become stretches, and stretches become shapes for Add, which works before
 * or after enabling.
 */
#include "engine/physics/Walls.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kHalfHeight = 10;  // above and below y = 0

}  // namespace

void Walls::Describe(Fields<Walls>& fields) {
    fields.Order(kGroundOrder);
}

void Walls::Add(const Shape& shape) {
    _shapes.push_back(shape);
    if (isActiveAndEnabled()) {
        _solids.push_back(Physics::current().RaiseWall(shape));
    }
}

void Walls::AddPillar(Vector2 center, float radius) {
    AddStretch(center, center, radius * 2);
}

void Walls::AddStretch(Vector2 from, Vector2 to, float thickness) {
    const Vector2 middle = (from + to) * 0.5f;
    // The thickness comes from the radius alone: (0, 0) to (4, 0) at thickness 1 gives half-length
    // 2 and radius 0.5.
    Add({.center = {middle.x, 0, middle.y},
         .rotation = LookRotation({to.x - from.x, 0, to.y - from.y}),
         .extents = {0, kHalfHeight, glm::distance(from, to) * 0.5f},
         .radius = thickness * 0.5f});
}

void Walls::AddOutline(std::span<const Vector2> points, float thickness) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder closes the loop: of 4 points, the last pairs with point 0.
        AddStretch(points[i], points[(i + 1) % points.size()], thickness);
    }
}

void Walls::OnEnable() {
    Physics& physics = Physics::current();
    physics._walls.push_back(this);
    for (const Shape& shape : _shapes) {
        _solids.push_back(physics.RaiseWall(shape));
    }
}

void Walls::OnDisable() {
    std::erase(Physics::current()._walls, this);
    // The shapes stay, so that OnEnable can raise them again.
    _solids.clear();
}

}  // namespace engine
