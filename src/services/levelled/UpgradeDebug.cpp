/*
 * Prints and raises an upgrade through the controller's shared model, so it acts on the same level
 * as the game.
 */
#include "services/levelled/UpgradeDebug.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "services/levelled/UpgradesController.h"

namespace minnow {

void UpgradeDebug::Describe(Fields<UpgradeDebug>& fields) {
    fields.Data("_upgrade", &UpgradeDebug::_upgrade);
}

void UpgradeDebug::PrintData() const {
    LogInfo("Level: {0}, Value: {1:g}, CanLevelUp: {2}", model().level(), model().value(),
            model().CanLevelUp());
}

// Needs the run's controller to exist, and throws if its collection lacks the upgrade.
UpgradeModel& UpgradeDebug::model() const {
    return UpgradesController::instance()->GetModel(*_upgrade);
}

}  // namespace minnow
