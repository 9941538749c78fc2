/*
 * Turns a ball set in its object's space into a world sphere, with a radius that setRadius keeps
 * at zero or more.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Object.h"

namespace engine {

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Extends<Collider>();
    fields.Data("radius", &SphereCollider::_radius).AtLeast(0);
}

void SphereCollider::setRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    Resized();
}

Shape SphereCollider::shape() const {
    // Radius 0.5 under scales (1, 3, 2) gives 1.5.
    return Shape::Sphere(transform().TransformPoint(center()),
                         _radius * LargestScale(transform().worldScale()));
}

}  // namespace engine
