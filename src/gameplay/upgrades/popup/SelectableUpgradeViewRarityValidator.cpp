/*
 * Applies the look of a rarity to a card: SetRarity fetches one set of text, sprites and colours
 * from the settings, writes it to the parts, and finishes with the stars. It keeps no record of
 * the rarity, so a repeated call writes the same look again, as happens when a rarity step of the
 * rotator ends.
 */
#include "gameplay/upgrades/popup/SelectableUpgradeViewRarityValidator.h"

#include "engine/ui/Text.h"
#include "engine/ui/effects/UiEffect.h"
#include "engine/ui/images/Image.h"
#include "gameplay/upgrades/SelectUpgradeSettings.h"

namespace minnow {

void SelectableUpgradeViewRarityValidator::Describe(Fields<SelectableUpgradeViewRarityValidator>& fields) {
    using Self = SelectableUpgradeViewRarityValidator;
    fields.Data("_stars", &Self::_stars);
    fields.Data("_bgImage", &Self::_bgImage);
    fields.Data("_rarityImage", &Self::_rarityImage);
    fields.Data("_rarityText", &Self::_rarityText);
    fields.Data("_iconBgImage", &Self::_iconBgImage);
    fields.Data("_bgLineEffect", &Self::_bgLineEffect);
    fields.Data("_outlineEffect", &Self::_outlineEffect);
}

void SelectableUpgradeViewRarityValidator::SetRarity(Rarity rarity) {
    const auto look = SelectUpgradeSettings::data()->GetRarityVisualData(rarity);
    _rarityText->setText(look.title);
    _bgImage->setSprite(look.bgIcon);
    _rarityImage->setSprite(look.rarityBgIcon);
    _iconBgImage->setColor(look.baseColor);
    _bgLineEffect->setShadowColor(look.effectColor);
    _outlineEffect->setShadowColor(look.outlineColor);
    ShowStars(rarity);
}

void SelectableUpgradeViewRarityValidator::ShowStars(Rarity rarity) {
    for (std::size_t star = 0; star < _stars.size(); ++star) {
        // The comparison includes the rarity's own value: 0 lights one star, and 2 lights stars 0,
        // 1 and 2.
        _stars[star]->SetActive(star <= static_cast<std::size_t>(rarity));
    }
}

}  // namespace minnow
