/*
 * Ties an upgrade to its saved level, with 0 as the default, and raises it one step at a time.
 */
#include "services/levelled/UpgradeModel.h"

namespace minnow {

UpgradeModel::UpgradeModel(Upgrade& upgrade)
    : _upgrade(upgrade), _levelProperty(upgrade.id, SavePaths::crossLevelDefaultFile, 0) {}

void UpgradeModel::LevelUp() {
    if (CanLevelUp()) {
        // Set before the signal, so that listeners read the new level.
        SetLevel(level() + 1);
        onUpgrade.Dispatch();
    }
}

}  // namespace minnow
