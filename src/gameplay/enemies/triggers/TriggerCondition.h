#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/combat/CombatCharacterComponent.h"

namespace minnow {

class CharacterAttack;

/// Has a say in every trigger on its object.
class ITriggerCondition {
public:
    virtual bool CanTrigger(const BaseCombatCharacter& triggerTarget) const = 0;

protected:
    ~ITriggerCondition() = default;
};

/// A condition that knows its own character.
class TriggerCondition : public CombatCharacterComponent, public ITriggerCondition {};

/// Lets a fish pick only on bigger targets, or only on smaller ones.
class LevelTriggerCondition final : public TriggerCondition {
public:
    static void Describe(Fields<LevelTriggerCondition>& fields);

    bool CanTrigger(const BaseCombatCharacter& triggerTarget) const override;

private:
    bool _targetLevelHigher = false;
    bool _canEquals = false;
};

/// Refuses for a while after each start of an attack.
class OnAttackTriggerCooldown final : public Component, public ITriggerCondition {
public:
    static void Describe(Fields<OnAttackTriggerCooldown>& fields);

    bool CanTrigger(const BaseCombatCharacter&) const override { return !_rest.running(); }

private:
    void OnEnable() override;

    Ref<CharacterAttack> _attack;
    float _cooldown = 0;  // seconds
    Tween _rest;
};

}  // namespace minnow
