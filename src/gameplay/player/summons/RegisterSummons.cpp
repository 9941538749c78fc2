/*
 * Adds the companion's components to the registry in one call, grouped as the companion and its
 * eating, its attack, and the triggers that set the attack off.
 */
#include "gameplay/player/summons/RegisterSummons.h"

#include "engine/content/Registry.h"
#include "gameplay/player/summons/Summon.h"
#include "gameplay/player/summons/SummonAttackTrigger.h"
#include "gameplay/player/summons/SummonDashAttack.h"
#include "gameplay/player/summons/SummonEatAnimation.h"
#include "gameplay/player/summons/SummonEatModule.h"
#include "gameplay/player/summons/SummonLevelAdapter.h"
#include "gameplay/player/summons/SummonModule.h"

namespace minnow {

void RegisterSummons(Registry& registry) {
    registry.Add<SummonModule, Summon, SummonEatModule, SummonEatAnimation, SummonLevelAdapter>();
    registry.Add<SummonAttackModule, SummonDashAttack>();
    // The shared base, SummonAttackTrigger, is not in the list; only the concrete triggers are.
    registry.Add<DelayedSummonAttackTrigger, PlayerHitAttackTrigger, PlayerKillAttackTrigger>();
}

}  // namespace minnow
