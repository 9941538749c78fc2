/*
 * Passes one registry through the registration function of each gameplay area, combat first and
 * pickups last, so that callers need a single call and a new area is added here.
 */
#include "gameplay/RegisterGameplay.h"

#include "engine/content/Registry.h"
#include "gameplay/combat/RegisterCombat.h"
#include "gameplay/enemies/RegisterEnemies.h"
#include "gameplay/pickups/RegisterPickups.h"
#include "gameplay/player/RegisterPlayer.h"
#include "gameplay/summons/RegisterSummons.h"
#include "gameplay/upgrades/RegisterUpgrades.h"

namespace minnow {

void RegisterGameplay(engine::Registry& registry) {
    RegisterCombat(registry);
    RegisterPlayer(registry);
    RegisterEnemies(registry);
    RegisterSummons(registry);
    RegisterUpgrades(registry);
    RegisterPickups(registry);
}

}  // namespace minnow
