/*
 * Speeds the fish up with a timed buff and sends it away from the player. The buff is also the
 * attack's clock: its completion ends the dash and may start another.
 */
#include "gameplay/enemies/attacks/ScareAttack.h"

#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/enemies/movement/CharacterAutoMovement.h"
#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"

namespace minnow {

void ScareAttack::Describe(Fields<ScareAttack>& fields) {
    fields.Extends<CharacterAttack>();
    fields.Data("_floatModifier", &ScareAttack::_floatModifier);
    fields.Data("_buffDuration", &ScareAttack::_buffDuration).AtLeast(0);
}

void ScareAttack::OnAttack(BaseCombatCharacter& target) {
    _buff = characterView().movement().speed().buffModule().ApplyBuff(this, _buffDuration, _floatModifier);
    _buff->onComplete.Once(this, [this, threat = Ref(&target)] {
        onAttackComplete.Dispatch();
        if (enabled() && attackTrigger().triggered()) {
            // Goes through Attack, not OnAttack, so that a fish that has died does not dash again
            // and onAttack is sent for each dash.
            Attack(*threat);
        }
    });
    characterView().autoMovement().MoveOppositeToPlayer();
}

}  // namespace minnow
