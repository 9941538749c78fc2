/*
 * Makes the companion's components known to the registry, so that one call covers its body, its
 * dash and its triggers.
 */
#include "gameplay/summons/RegisterSummons.h"

#include "engine/content/Registry.h"
#include "gameplay/summons/Summon.h"
#include "gameplay/summons/SummonAttackTrigger.h"
#include "gameplay/summons/SummonDashAttack.h"
#include "gameplay/summons/SummonEatAnimation.h"
#include "gameplay/summons/SummonEatModule.h"
#include "gameplay/summons/SummonLevelAdapter.h"
#include "gameplay/summons/SummonModule.h"

namespace minnow {

void RegisterSummons(Registry& registry) {
    registry.Add<SummonModule, Summon, SummonEatModule, SummonEatAnimation, SummonLevelAdapter>();
    registry.Add<SummonAttackModule, SummonDashAttack>();
    // Each trigger asks the attack module for a dash on its own occasion: a delay, a bite or a
    // kill.
    registry.Add<DelayedSummonAttackTrigger, PlayerHitAttackTrigger, PlayerKillAttackTrigger>();
}

}  // namespace minnow
