/*
 * Casts a small ball down from the collider's centre and turns the distance it travels into a gap
 * below the underside.
 */
#include "engine/physics/kit/GroundSensor.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace engine {

void GroundSensor::Describe(Fields<GroundSensor>& fields) {
    fields.Data("radius", &GroundSensor::radius).Above(0);
    fields.Data("range", &GroundSensor::range).AtLeast(0);
    fields.Data("extendedRange", &GroundSensor::extendedRange).AtLeast(0);
}

std::optional<CastHit> GroundSensor::Sense(const Collider& collider, bool extended) const {
    const Bounds bounds = collider.bounds();
    // The ball touches the underside after this much travel: half-height 1 and radius 0.1 give
    // 0.9.
    const float toUnderside = bounds.extents.y - radius;
    const Vector3 motion = -kUp * (toUnderside + (extended ? extendedRange : range));
    auto ground = Physics::current().Cast(Shape::Sphere(bounds.center, radius), motion, collider.object());
    if (ground) {
        // Travel of 0.95 becomes a gap of 0.05.
        ground->distance -= toUnderside;
    }
    return ground;
}

}  // namespace engine
