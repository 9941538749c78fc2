/*
 * Gives the radius in world units by the object's largest scale.
 */
#include "engine/camera/FramedAlong.h"

#include "engine/content/Fields.h"
#include "engine/scene/Object.h"

namespace engine {

void FramedAlong::Describe(Fields<FramedAlong>& fields) {
    fields.Data("_radius", &FramedAlong::_radius).AtLeast(0);
    fields.Data("_reach", &FramedAlong::_reach).AtLeast(0);
}

float FramedAlong::radius() const {
    const Vector3 scale = transform().worldScale();
    // A radius of 1 at scale (1, -3, 2) gives 3; mirroring does not matter.
    return _radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

}  // namespace engine
