/*
 * Chases the trigger's target: a timed speed buff, a hold on wandering and a follow all start
 * together in Chase. The chase ends when this fish's own hit is reported or when OnPlayerExit is
 * called, and both paths go through StopTargeting. After a hit, OnAttackCooldownEnd can start it
 * again while _isPlayerEnter is still set.
 */
#include "gameplay/enemies/behaviours/SpeedBoostToDamagePlayer.h"

#include "gameplay/combat/DamageModule.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/behaviours/AngryView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/enemies/movement/CharacterAutoMovement.h"
#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

void SpeedBoostToDamagePlayer::Describe(Fields<SpeedBoostToDamagePlayer>& fields) {
    fields.Data("_trigger", &SpeedBoostToDamagePlayer::_trigger);
    fields.Data("_speedModifier", &SpeedBoostToDamagePlayer::_speedModifier);
    fields.Data("_buffDuration", &SpeedBoostToDamagePlayer::_buffDuration).AtLeast(0);
}

void SpeedBoostToDamagePlayer::OnEnable() {
    _trigger->onTrigger.WhileEnabled(this, &SpeedBoostToDamagePlayer::Chase);
}

void SpeedBoostToDamagePlayer::Chase(Ref<BaseCombatCharacter> target) {
    _isPlayerEnter = true;
    target->damageModule().onApplyDamage.Once(this, &SpeedBoostToDamagePlayer::OnApplyDamage, true);
    CharacterView& fish = characterView();
    // Both buffs are keyed by this, which lets StopTargeting take them off before _buffDuration is
    // over.
    fish.movement().speed().buffModule().ApplyBuff(this, _buffDuration, _speedModifier);
    fish.autoMovement().autoMoveBlocker.buffModule().ApplyBuff(this, _buffDuration, this);
    fish.movement().FollowTarget(target->transform());
}

void SpeedBoostToDamagePlayer::OnApplyDamage(const DamageInfo& hit) {
    if (hit.damageDealer == &character()) {
        StopTargeting(*hit.damageReceiver);
        characterView().autoMovement().MoveOppositeToPlayer();
    }
}

// Also runs when no chase is on, as when the player leaves after a hit has already ended it, so
// each step has to bear being repeated.
void SpeedBoostToDamagePlayer::StopTargeting(BaseCombatCharacter& target) {
    modules().GetModule<AngryView>()->Hide(this);
    target.damageModule().onApplyDamage.Off(this);
    CharacterView& fish = characterView();
    fish.movement().speed().RemoveModifier(this);
    fish.movement().StopFollow();
    fish.autoMovement().autoMoveBlocker.Remove(this);
}

void SpeedBoostToDamagePlayer::OnPlayerExit(BaseCombatCharacter& target) {
    // Cleared so that a cooldown ending later does not restart the chase.
    _isPlayerEnter = false;
    StopTargeting(target);
}

void SpeedBoostToDamagePlayer::OnAttackCooldownEnd() {
    if (_isPlayerEnter) {
        // The trigger's target is not kept, so the new chase goes after player().
        Chase(player());
    }
}

}  // namespace minnow
