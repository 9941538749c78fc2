/*
 * Reads an upgrade's effect and level limit on top of the base config's fields, and builds its
 * buff text.
 */
#include "gameplay/upgrades/SelectableUpgradeConfig.h"

namespace minnow {

void SelectableUpgradeConfig::Describe(Fields<SelectableUpgradeConfig>& fields) {
    fields.Extends<UpgradeConfig>();
    fields.Data("executor", &SelectableUpgradeConfig::executor);
    fields.Data("addBuffValueToDescription", &SelectableUpgradeConfig::addBuffValueToDescription);
    fields.Data("levelLimit", &SelectableUpgradeConfig::levelLimit);
    fields.Data("minLevel", &SelectableUpgradeConfig::minLevel);
}

std::string SelectableUpgradeConfig::GetBuffString() const {
    // The executor is asked only when the flag is set; otherwise the text is empty.
    return addBuffValueToDescription ? executor->GetBuffString(1) : std::string();
}

}  // namespace minnow
