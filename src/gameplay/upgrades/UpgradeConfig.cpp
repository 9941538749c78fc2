/*
 * Binds the content fields of an upgrade line and of a single upgrade to their members, and sets
 * the limits that loaded data must meet. An upgrade refers to its line by variationConfig, and the
 * line's id decides which budget it spends.
 */
#include "gameplay/upgrades/UpgradeConfig.h"

#include "engine/content/Fields.h"
#include "engine/ui/images/Sprite.h"

namespace minnow {

void UpgradesVariationConfig::Describe(Fields<UpgradesVariationConfig>& fields) {
    fields.Data("id", &UpgradesVariationConfig::id).NotEmpty();
    fields.Data("upgradeName", &UpgradesVariationConfig::upgradeName);
    fields.Data("maxUses", &UpgradesVariationConfig::maxUses).Above(0);
    fields.Data("applyMessage", &UpgradesVariationConfig::applyMessage);
}

void UpgradeConfig::Describe(Fields<UpgradeConfig>& fields) {
    fields.Data("variationConfig", &UpgradeConfig::variationConfig);
    fields.Data("rarity", &UpgradeConfig::rarity);
    fields.Data("icon", &UpgradeConfig::icon);
    fields.Data("description", &UpgradeConfig::description);
}

}  // namespace minnow
