/*
 * Answers a bite on a nearby fish by chasing the player for a limited time. The base class
 * supplies the bite signal, the speed buff and the hold on automatic movement. A hit on the player
 * by this fish ends the chase early and turns it into flight; otherwise the hold's expiry ends it.
 */
#include "gameplay/enemies/behaviours/CharacterAggressiveMovement.h"

#include "engine/scene/Random.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/behaviours/AngryView.h"
#include "gameplay/enemies/behaviours/DamagePlayerModule.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/enemies/movement/CharacterAutoMovement.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"

namespace minnow {

void CharacterAggressiveMovement::Describe(Fields<CharacterAggressiveMovement>& fields) {
    fields.Extends<EatAutoMovementOverride>();
    fields.Data("_aggressiveRange", &CharacterAggressiveMovement::_aggressiveRange).AtLeast(0);
    fields.Data("_chance", &CharacterAggressiveMovement::_chance).Between(0, 100);
}

void CharacterAggressiveMovement::OnEat(const DamageInfo& bite) {
    // The roll is compared last and must not exceed _chance: with 30, a roll of 30 starts the
    // chase and 31 does not.
    if (player().modules().GetModule<PlayerEatModule>()->CanDealDamage(character()) ||
        !modules().GetModule<DamagePlayerModule>()->CanAttack() ||
        !IsWithin(*bite.damageReceiver, _aggressiveRange) ||
        _chance < static_cast<float>(Random::Range(0, 100))) {
        return;
    }
    ApplyModifiers();
    player().damageModule().onApplyDamage.Once(this, &CharacterAggressiveMovement::OnApplyDamage, true);
    characterView().movement().FollowTarget(player().transform());
}

void CharacterAggressiveMovement::OnApplyDamage(const DamageInfo& hit) {
    // The player's damage signal also reports other dealers, whose hits don't end this chase.
    if (hit.damageDealer == &character()) {
        // The chase and the hold on automatic movement are cleared before the fish is sent off the
        // other way.
        OnModifiersRemove();
        RemoveModifiers();
        characterView().autoMovement().MoveOppositeToPlayer();
    }
}

// Runs both when the hold expires and after a landed hit, so it must undo the whole chase,
// listener included.
void CharacterAggressiveMovement::OnModifiersRemove() {
    modules().GetModule<AngryView>()->Hide(this);
    characterView().movement().StopFollow();
    player().damageModule().onApplyDamage.Off(this);
}

}  // namespace minnow
