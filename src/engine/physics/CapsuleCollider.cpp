/*
 * Works out the capsule in world space at each call of shape(), with its size scaled along and
 * across the chosen axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/Object.h"

namespace engine {

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Extends<Collider>();
    fields.Data("radius", &CapsuleCollider::_radius).AtLeast(0);
    fields.Data("height", &CapsuleCollider::_height).AtLeast(0);
    fields.Data("direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::setRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    Resized();
}

void CapsuleCollider::setHeight(float height) {
    _height = std::max(height, 0.0f);
    Resized();
}

Shape CapsuleCollider::shape() const {
    // A mirrored object has a negative scale, which must not make the radius negative.
    const Vector3 scale = glm::abs(transform().worldScale());
    const int axis = static_cast<int>(_direction);
    Shape shape{.center = transform().TransformPoint(center()),
                .rotation = transform().rotation(),
                .radius = _radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3])};
    // The round ends are taken off the half height: height 2 and radius 0.5 leave 0.5. A short
    // capsule stops at 0 and becomes a ball.
    shape.extents[axis] = std::max(_height * scale[axis] * 0.5f - shape.radius, 0.0f);
    return shape;
}

}  // namespace engine
