#pragma once

#include "core/modules/IModulesUser.h"
#include "core/values/BuffModel.h"
#include "engine/content/Gradient.h"

namespace engine {
class Image;
}

namespace minnow {

class PunchConfig;
class PunchModel;

/// Shows the cooldown after a bite as an image that fills up again.
class PlayerAttackChargeView final : public Component, public ILocalContainerUser {
public:
    static void Describe(Fields<PlayerAttackChargeView>& fields);

    void SetProgress(float progress);

private:
    void OnEnable() override;
    void OnApplyBuff(BuffModel<Sender>& cooldown);
    void OnUpdate(BuffModel<Sender>& cooldown);
    void OnTryAttack();

    Ref<PunchConfig> _cooldownPunch;
    Ref<Image> _fill;
    Gradient _gradient;  // from just bitten to ready

    Ref<PunchModel> _model;
};

}  // namespace minnow
