#pragma once

#include "engine/scene/Object.h"
#include "gameplay/upgrades/Rarity.h"

namespace engine {
class Image;
class Text;
class UiEffect;
}  // namespace engine

namespace minnow {

/// Dresses a card in the colours, caption and stars of a rarity.
class SelectableUpgradeViewRarityValidator final : public Component {
public:
    static void Describe(Fields<SelectableUpgradeViewRarityValidator>& fields);

    void SetRarity(Rarity rarity);
    void ShowStars(Rarity rarity);

private:
    std::vector<Ref<Object>> _stars;
    Ref<Image> _bgImage;
    Ref<Image> _rarityImage;
    Ref<Text> _rarityText;
    Ref<Image> _iconBgImage;
    Ref<UiEffect> _bgLineEffect;
    Ref<UiEffect> _outlineEffect;
};

}  // namespace minnow
