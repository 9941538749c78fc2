#pragma once

#include "core/configs/Settings.h"
#include "engine/base/Color.h"
#include "gameplay/upgrades/SelectableUpgradeConfig.h"

namespace minnow {

/// The upgrades that the game offers, and the look of each rarity.
class SelectUpgradeSettings final : public Settings<SelectUpgradeSettings> {
public:
    struct RarityVisualData {
        static void Describe(Fields<RarityVisualData>& fields);

        Rarity rarity = Rarity::Fine;
        std::string title;
        Ref<Sprite> bgIcon;           // the card
        Ref<Sprite> rarityBgIcon;     // the badge
        Color baseColor = kClear;     // behind the icon, and of the apply message
        Color effectColor = kClear;   // the glow of the line across a spinning card
        Color outlineColor = kClear;  // the glow around it
    };

    static void Describe(Fields<SelectUpgradeSettings>& fields);

    /// An empty record for a rarity that has none.
    RarityVisualData GetRarityVisualData(Rarity rarity) const;

    Ref<SelectableUpgradeConfigsGroup> selectableUpgradeConfigsGroup;
    std::vector<RarityVisualData> rarityVidsualDataList;
};

}  // namespace minnow
