#pragma once

#include "gameplay/enemies/triggers/AttackTriggerHandler.h"

namespace minnow {

/// Turns a trigger into an attack. Every `onAttack` is followed by an `onAttackComplete`.
class CharacterAttack : public AttackTriggerHandler {
public:
    CombatCharacter& combatCharacter() const { return character(); }

    /// Does nothing when the fish is dead or the attack is busy.
    void Attack(BaseCombatCharacter& target);

    TheSignal<Ref<BaseCombatCharacter>> onAttack;
    TheSignal<> onDealDamage;
    TheSignal<> onAttackComplete;

protected:
    /// Whether the kind dispatches `onAttack` itself.
    virtual bool externalStartEvent() const { return false; }
    virtual bool CanAttack(const BaseCombatCharacter& /*target*/) const { return true; }
    virtual void OnAttack(BaseCombatCharacter& target) = 0;

private:
    void OnTrigger(BaseCombatCharacter& target) final;
};

}  // namespace minnow
