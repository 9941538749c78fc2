#include "engine/ui/InSight.h"

namespace engine {

void InSight::Describe(Fields<InSight>& fields) {
    fields.Data("_radius", &InSight::_radius).Above(0);
}

float InSight::radius() const {
    const Vector3 scale = transform().worldScale();
    return _radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

}  // namespace engine
