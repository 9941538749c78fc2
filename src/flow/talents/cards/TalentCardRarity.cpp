/*
 * Picks one of three background sprites for a rarity and puts it on the image that the card view
 * on the same object exposes.
 */
#include "flow/talents/cards/TalentCardRarity.h"

#include "engine/scene/Object.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/images/Sprite.h"
#include "flow/talents/cards/TalentCardView.h"

namespace minnow {

void TalentCardRarity::Describe(Fields<TalentCardRarity>& fields) {
    fields.Requires<TalentCardView>();
    fields.Data("_commonBg", &TalentCardRarity::_commonBg);
    fields.Data("_rareBg", &TalentCardRarity::_rareBg);
    fields.Data("_epicBg", &TalentCardRarity::_epicBg);
}

void TalentCardRarity::SetRarity(Rarity rarity) {
    // Whatever is neither Epic nor Rare falls to the common background, and so would a rarity that
    // has no branch here.
    const Ref<Sprite> sprite = rarity == Rarity::Epic   ? _epicBg
                               : rarity == Rarity::Rare ? _rareBg
                                                        : _commonBg;
    GetComponent<TalentCardView>()->bg().setSprite(sprite);
}

}  // namespace minnow
