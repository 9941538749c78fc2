/*
 * Listens for the fish being chosen as a target, and if the attacker is near enough, speeds it up
 * for a while and sends it away from the player.
 */
#include "gameplay/enemies/behaviours/CharacterScareMovement.h"

#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/enemies/movement/CharacterAutoMovement.h"

namespace minnow {

void CharacterScareMovement::Describe(Fields<CharacterScareMovement>& fields) {
    fields.Data("_scareDistance", &CharacterScareMovement::_scareDistance).AtLeast(0);
    fields.Data("_floatModifier", &CharacterScareMovement::_floatModifier);
    fields.Data("_buffDuration", &CharacterScareMovement::_buffDuration).AtLeast(0);
}

void CharacterScareMovement::OnEnable() {
    character().onSetAsTarget().WhileEnabled(this, &CharacterScareMovement::OnSetAsTarget);
}

void CharacterScareMovement::OnSetAsTarget(Ref<BaseCombatCharacter> attacker) {
    if (IsWithin(*attacker, _scareDistance)) {
        // The buff carries its own duration, so nothing here has to take the speed back. A target
        // signal from farther off changes neither speed nor course.
        characterView().movement().speed().buffModule().ApplyBuff(this, _buffDuration, _floatModifier);
        characterView().autoMovement().MoveOppositeToPlayer();
    }
}

}  // namespace minnow
