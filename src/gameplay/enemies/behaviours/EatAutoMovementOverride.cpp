/*
 * Lets a subclass react to the player's bites by taking over a fish's movement for a time. OnEat
 * decides, ApplyModifiers blocks automatic movement and changes the speed, and OnModifiersRemove
 * is the subclass's cleanup.
 */
#include "gameplay/enemies/behaviours/EatAutoMovementOverride.h"

#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/enemies/movement/CharacterAutoMovement.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"

namespace minnow {

void EatAutoMovementOverride::Describe(Fields<EatAutoMovementOverride>& fields) {
    fields.Data("_speedModifier", &EatAutoMovementOverride::_speedModifier);
    fields.Data("_duration", &EatAutoMovementOverride::_duration).AtLeast(0);
}

void EatAutoMovementOverride::OnEnable() {
    player().modules().GetModule<PlayerEatModule>()->onDamage.WhileEnabled(this,
                                                                           &EatAutoMovementOverride::OnEat);
}

void EatAutoMovementOverride::ApplyModifiers() {
    CharacterView& fish = characterView();
    const auto hold = fish.autoMovement().autoMoveBlocker.buffModule().ApplyBuff(this, _duration, this);
    fish.movement().speed().buffModule().ApplyBuff(this, _duration, _speedModifier);
    // Both buffs share one duration, so the end of the hold can stand for the end of both.
    hold->onComplete.Once(this, &EatAutoMovementOverride::OnModifiersRemove);
}

// Ends both effects early. It doesn't call OnModifiersRemove itself, so a caller that needs that
// cleanup must run it too.
void EatAutoMovementOverride::RemoveModifiers() {
    characterView().autoMovement().autoMoveBlocker.Remove(this);
    characterView().movement().speed().RemoveModifier(this);
}

}  // namespace minnow
