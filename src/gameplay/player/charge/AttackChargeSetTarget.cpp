/*
 * Marks a character as the player's target once it has stayed in the charge area for the set
 * delay, and unmarks it on exit.
 */
#include "gameplay/player/charge/AttackChargeSetTarget.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "gameplay/player/charge/AttackChargeArea.h"

namespace minnow {

void AttackChargeSetTarget::Describe(Fields<AttackChargeSetTarget>& fields) {
    fields.Data("_attackChargeArea", &AttackChargeSetTarget::_attackChargeArea);
    fields.Data("_setTargetDelay", &AttackChargeSetTarget::_setTargetDelay).AtLeast(0);
}

void AttackChargeSetTarget::OnEnable() {
    _attackChargeArea->onCharacterEnter.WhileEnabled(this, &AttackChargeSetTarget::OnEnter);
    _attackChargeArea->onCharacterExit.WhileEnabled(this, &AttackChargeSetTarget::OnExit);
}

void AttackChargeSetTarget::OnEnter(Ref<BaseCombatCharacter> prey) {
    DelayedCall(this, _setTargetDelay, [this, prey] { prey->SetAsTarget(character()); })
        .SetTag(prey)
        .SetLink(prey);
}

void AttackChargeSetTarget::OnExit(Ref<BaseCombatCharacter> prey) {
    // Comes first, or a call still pending would mark prey that has already left.
    KillTweens(prey);
    prey->UnSetAsTarget();
}

}  // namespace minnow
