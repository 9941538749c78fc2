/*
 * Both providers ask the run's controller at each read and keep no value themselves, so the
 * controller must exist by then.
 */
#include "services/levelled/UpgradeValueProvider.h"

#include <cmath>

#include "core/maths/NumberExtensions.h"
#include "engine/content/Fields.h"
#include "services/levelled/UpgradesController.h"

namespace minnow {

void UpgradeLevelProvider::Describe(Fields<UpgradeLevelProvider>& fields) {
    fields.Data("_upgrade", &UpgradeLevelProvider::_upgrade);
}

float UpgradeLevelProvider::value() const {
    return UpgradesController::instance()->GetValue(*_upgrade);
}

void UpgradeValueProvider::Describe(Fields<UpgradeValueProvider>& fields) {
    fields.Data("_upgrade", &UpgradeValueProvider::_upgrade);
}

int UpgradeValueProvider::value() const {
    // 2.1 becomes 3, whereas `Upgrade::GetValueInt` would cut it to 2.
    return ToInt(std::ceil(UpgradesController::instance()->GetValue(*_upgrade)));
}

}  // namespace minnow
