/*
 * Passes the start and calm signals of a trigger on to OnTrigger and OnCalm while the handler is
 * enabled. On enabling it first reads the trigger's state, since a signal sent earlier would have
 * been missed.
 */
#include "gameplay/enemies/triggers/AttackTriggerHandler.h"

#include "engine/content/Fields.h"
#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"

namespace minnow {

void AttackTriggerHandler::Describe(Fields<AttackTriggerHandler>& fields) {
    fields.Data("_attackTrigger", &AttackTriggerHandler::_attackTrigger);
}

void AttackTriggerHandler::OnEnable() {
    TryToTriggerAttack();
    _attackTrigger->onTrigger.WhileEnabled(this,
                                           [this](Ref<BaseCombatCharacter> target) { OnTrigger(*target); });
    _attackTrigger->onCalm.WhileEnabled(this, &AttackTriggerHandler::OnCalm);
}

void AttackTriggerHandler::TryToTriggerAttack() {
    if (_attackTrigger->triggered() && _attackTrigger->target()) {
        OnTrigger(*_attackTrigger->target());
    }
}

}  // namespace minnow
