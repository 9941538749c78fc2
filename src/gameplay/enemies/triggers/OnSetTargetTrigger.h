#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/combat/DamageInfo.h"
#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"

namespace minnow {

/// Stands for a moment after each hit on its fish, against whoever dealt it.
class OnSetTargetTrigger final : public CharacterAttackTrigger {
public:
    static void Describe(Fields<OnSetTargetTrigger>& fields);

private:
    void OnEnable() override;
    void OnCalm() override { _calm.Kill(); }
    void OnApplyDamage(const DamageInfo& hit);

    float _calmDelay = 1.35f;  // seconds of game time
    Tween _calm;
};

}  // namespace minnow
