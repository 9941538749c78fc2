#include "engine/ui/InSight.h"

#include "engine/scene/RunScoped.h"

namespace engine {
namespace {

struct EnabledInSight {
    std::vector<Ref<InSight>> enabled;
};

}  // namespace

void InSight::Describe(Fields<InSight>& fields) {
    fields.Data("_radius", &InSight::_radius).Above(0);
}

const std::vector<Ref<InSight>>& InSight::enabled() {
    return RunScoped<EnabledInSight>().enabled;
}

float InSight::radius() const {
    const Vector3 scale = transform().worldScale();
    return _radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

void InSight::OnEnable() {
    RunScoped<EnabledInSight>().enabled.emplace_back(*this);
}

void InSight::OnDisable() {
    std::erase(RunScoped<EnabledInSight>().enabled, this);
}

}  // namespace engine
