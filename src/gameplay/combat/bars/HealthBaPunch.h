#pragma once

#include "core/modules/IModuleUser.h"
#include "services/effects/punches/TransformPuncher.h"

namespace minnow {

/// Punches a health bar whenever it changes.
class HealthBaPunch final : public Component, public ISceneSingleModuleUser<TransformPuncher> {
public:
    static void Describe(Fields<HealthBaPunch>& fields);

private:
    void OnEnable() override;

    Ref<PunchConfig> _punchConfig;
    Ref<Transform> _punchTarget;
};

}  // namespace minnow
