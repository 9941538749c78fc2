#pragma once

#include "gameplay/combat/CombatCharacterComponent.h"

namespace minnow {

class AttackChargeArea;

/// Tells a fish that lingers in the charge area that the player is after it.
class AttackChargeSetTarget final : public CombatCharacterComponent {
public:
    static void Describe(Fields<AttackChargeSetTarget>& fields);

private:
    void OnEnable() override;
    void OnEnter(Ref<BaseCombatCharacter> prey);
    void OnExit(Ref<BaseCombatCharacter> prey);

    Ref<AttackChargeArea> _attackChargeArea;
    float _setTargetDelay = 0;  // seconds of game time
};

}  // namespace minnow
