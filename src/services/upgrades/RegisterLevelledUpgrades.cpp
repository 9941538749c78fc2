/*
 * Adds the seven upgrade classes to a registry in one call; a new component of this group has to
 * be added to the list to be registered with them.
 */
#include "services/upgrades/RegisterLevelledUpgrades.h"

#include "engine/content/Registry.h"
#include "services/upgrades/UpgradeDebug.h"
#include "services/upgrades/UpgradeValueProvider.h"
#include "services/upgrades/UpgradesController.h"

namespace minnow {

void RegisterLevelledUpgrades(Registry& registry) {
    registry.Add<Upgrade, UpgradeDebug, UpgradeLevelProvider, UpgradeValueProvider, UpgradesCollection,
                 UpgradesController, UpgradesInstaller>();
}

}  // namespace minnow
