/*
 * Loads the list of offered upgrades and a visual record for each rarity, and looks such a record
 * up by its rarity.
 */
#include "gameplay/upgrades/SelectUpgradeSettings.h"

#include "engine/ui/images/Sprite.h"

namespace minnow {

void SelectUpgradeSettings::RarityVisualData::Describe(Fields<RarityVisualData>& fields) {
    // Required because the lookup goes by it: left out, a record would pass for Fine, the default.
    fields.Data("rarity", &RarityVisualData::rarity).Required();
    fields.Data("title", &RarityVisualData::title);
    fields.Data("bgIcon", &RarityVisualData::bgIcon);
    fields.Data("rarityBgIcon", &RarityVisualData::rarityBgIcon);
    fields.Data("baseColor", &RarityVisualData::baseColor);
    fields.Data("effectColor", &RarityVisualData::effectColor);
    fields.Data("outlineColor", &RarityVisualData::outlineColor);
}

void SelectUpgradeSettings::Describe(Fields<SelectUpgradeSettings>& fields) {
    fields.Data("selectableUpgradeConfigsGroup", &SelectUpgradeSettings::selectableUpgradeConfigsGroup);
    fields.Data("rarityVidsualDataList", &SelectUpgradeSettings::rarityVidsualDataList);
}

SelectUpgradeSettings::RarityVisualData SelectUpgradeSettings::GetRarityVisualData(Rarity rarity) const {
    // The first match wins if a rarity is listed twice. With no match the caller gets a default
    // record, with clear colours and no title, and need not check.
    const auto found = std::ranges::find(rarityVidsualDataList, rarity, &RarityVisualData::rarity);
    return found == rarityVidsualDataList.end() ? RarityVisualData() : *found;
}

}  // namespace minnow
