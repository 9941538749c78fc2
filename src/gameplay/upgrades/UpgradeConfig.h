#pragma once

#include <string>

#include "core/configs/DataConfig.h"
#include "gameplay/upgrades/Rarity.h"

namespace engine {
class Sprite;
}

namespace minnow {

/// One line of upgrades, such as bite damage, which is offered in several rarities.
class UpgradesVariationConfig final : public DataObject {
public:
    static void Describe(Fields<UpgradesVariationConfig>& fields);

    std::string id;  // lines of one id share a budget
    std::string upgradeName;
    int maxUses = 0;           // the budget for one level, in rarity cost points
    std::string applyMessage;  // floats over the player when the upgrade arrives
};

/// What a card shows of one upgrade.
class UpgradeConfig : public DataConfig {
public:
    static void Describe(Fields<UpgradeConfig>& fields);

    /// The upgrade's size, as it reads after the description.
    virtual std::string GetBuffString() const { return {}; }
    std::string GetDescription() const { return description + GetBuffString(); }
    const std::string& GetRawDescription() const { return description; }

    Ref<UpgradesVariationConfig> variationConfig;
    Rarity rarity = Rarity::Fine;
    Ref<Sprite> icon;
    std::string description;
};

}  // namespace minnow
