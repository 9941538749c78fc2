/*
 * Merges several triggers into one stand, which begins with the first signal and ends when none of
 * them stands any longer.
 */
#include "gameplay/enemies/triggers/MultipleAttackTriggers.h"

#include "engine/content/Fields.h"

namespace minnow {

void MultipleAttackTriggers::Describe(Fields<MultipleAttackTriggers>& fields) {
    fields.Data("_triggers", &MultipleAttackTriggers::_triggers).NotEmpty();
}

void MultipleAttackTriggers::OnEnable() {
    for (const Ref<CharacterAttackTrigger>& trigger : _triggers) {
        trigger->onTrigger.WhileEnabled(this, &MultipleAttackTriggers::OnAnyTrigger);
        trigger->onCalm.WhileEnabled(this, &MultipleAttackTriggers::OnAnyCalm);
    }
}

void MultipleAttackTriggers::OnAnyTrigger(Ref<BaseCombatCharacter> target) {
    // Keeps the first target: a second trigger that fires during the stand does not replace it.
    if (!triggered()) {
        Trigger(target);
    }
}

void MultipleAttackTriggers::OnAnyCalm() {
    if (std::ranges::none_of(_triggers, &CharacterAttackTrigger::triggered)) {
        Calm();
    }
}

}  // namespace minnow
