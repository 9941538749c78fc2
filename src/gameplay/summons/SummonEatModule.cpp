/*
 * Lets a companion bite in the player's name: the player is the damage's source, sets its amount
 * at the current level, and stops it by being dead. A kill is fed to the player's own eat module.
 */
#include "gameplay/summons/SummonEatModule.h"

#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "gameplay/player/growth/PlayerLevelModule.h"

namespace minnow {

PlayerView& SummonEatModule::player() const {
    return *modules().GetModule<PlayerView>();
}

BaseCombatCharacter& SummonEatModule::damageCharacter() const {
    return player();
}

bool SummonEatModule::CanDealDamage(const BaseCombatCharacter&) const {
    return !player().isDead();
}

DamageInfo SummonEatModule::CalculateDamage(BaseCombatCharacter& target) {
    return {player().levelModule().damage(), target, player(), false};
}

void SummonEatModule::OnKill(BaseCombatCharacter& target) {
    PlayerEatModule& playerEat = *player().modules().GetModule<PlayerEatModule>();
    // Listed before Feed runs, so the kill is already marked as external while the player is being
    // fed.
    playerEat.externalKilledEnemies.emplace_back(target);
    playerEat.Feed(target);
}

}  // namespace minnow
