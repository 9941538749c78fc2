/*
 * Adds the classes of the pick-ups to the registry in one call, grouped as the spawning parts, the
 * effects, the income from meals and the placed patterns.
 */
#include "gameplay/pickups/RegisterPickups.h"

#include "engine/content/Registry.h"
#include "gameplay/pickups/BoosterExecutor.h"
#include "gameplay/pickups/BoosterSpawner.h"
#include "gameplay/pickups/PlayerSoftIncomeSound.h"
#include "gameplay/pickups/placed/BombBooster.h"
#include "gameplay/pickups/placed/BoosterPresetsSpawner.h"
#include "gameplay/pickups/placed/CoinBooster.h"

namespace minnow {

void RegisterPickups(Registry& registry) {
    registry.Add<BoosterConfig, BoosterGraphics, BoosterItem, BoosterSpawner>();
    // Only the concrete effects are listed; BoosterExecutor leaves Execute abstract, so it cannot
    // be created.
    registry.Add<CoinsBoosterExecutor, LifeStealBoosterExecutor>();
    registry.Add<PlayerEatSoftIncome, PlayerSoftIncomeSound>();
    registry.Add<CoinBooster, BombBooster, BoosterPreset, BoostersPresetPlace, BoosterPresetsSpawner>();
}

}  // namespace minnow
