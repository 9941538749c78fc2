/*
 * Conditions that a trigger asks before it fires: one compares levels, the other waits out a rest
 * after an attack.
 */
#include "gameplay/enemies/triggers/TriggerCondition.h"

#include "engine/content/Fields.h"
#include "gameplay/enemies/attacks/CharacterAttack.h"

namespace minnow {

void LevelTriggerCondition::Describe(Fields<LevelTriggerCondition>& fields) {
    fields.Data("_targetLevelHigher", &LevelTriggerCondition::_targetLevelHigher);
    fields.Data("_canEquals", &LevelTriggerCondition::_canEquals);
}

bool LevelTriggerCondition::CanTrigger(const BaseCombatCharacter& triggerTarget) const {
    const int lead = triggerTarget.level() - character().level();
    // A target of level 5 against a fish of 3 gives a lead of 2, which passes if
    // _targetLevelHigher is set. Equal levels depend on _canEquals alone.
    return lead == 0 ? _canEquals : (lead > 0) == _targetLevelHigher;
}

void OnAttackTriggerCooldown::Describe(Fields<OnAttackTriggerCooldown>& fields) {
    fields.Data("_attack", &OnAttackTriggerCooldown::_attack);
    fields.Data("_cooldown", &OnAttackTriggerCooldown::_cooldown).AtLeast(0);
}

void OnAttackTriggerCooldown::OnEnable() {
    _attack->onAttack.WhileEnabled(this, [this] {
        // Restarts the rest: with a cooldown of 3, attacks at 0 and 2 refuse until 5.
        _rest.Kill();
        _rest = TweenWait(this, _cooldown);
    });
}

}  // namespace minnow
