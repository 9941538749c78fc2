#pragma once

#include "core/modules/IModulesUser.h"
#include "core/values/ValueModifier.h"
#include "gameplay/combat/DamageInfo.h"
#include "gameplay/enemies/FishComponent.h"

namespace minnow {

class CharacterAttackTrigger;

/// Sends a fish after its trigger's target at speed, and away again once it has hurt it.
class SpeedBoostToDamagePlayer final : public FishComponent, public ILocalContainerUser {
public:
    static void Describe(Fields<SpeedBoostToDamagePlayer>& fields);

    void OnPlayerExit(BaseCombatCharacter& target);
    /// Takes up the chase again if the player has not left.
    void OnAttackCooldownEnd();

private:
    void OnEnable() override;
    void Chase(Ref<BaseCombatCharacter> target);
    void OnApplyDamage(const DamageInfo& hit);
    void StopTargeting(BaseCombatCharacter& target);

    Ref<CharacterAttackTrigger> _trigger;
    FloatModifier _speedModifier;
    float _buffDuration = 0;  // seconds; the following itself goes on
    bool _isPlayerEnter = false;
};

}  // namespace minnow
