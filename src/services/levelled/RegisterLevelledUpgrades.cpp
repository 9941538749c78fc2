/*
 * Adds the upgrade data, its collection and its controller to the registry, along with the
 * installer, providers and debug component that go through that controller.
 */
#include "services/levelled/RegisterLevelledUpgrades.h"

#include "engine/content/Registry.h"
#include "services/levelled/UpgradeDebug.h"
#include "services/levelled/UpgradeValueProvider.h"
#include "services/levelled/UpgradesController.h"

namespace minnow {

void RegisterLevelledUpgrades(Registry& registry) {
    registry.Add<Upgrade, UpgradeDebug, UpgradeLevelProvider, UpgradeValueProvider, UpgradesCollection,
                 UpgradesController, UpgradesInstaller>();
}

}  // namespace minnow
