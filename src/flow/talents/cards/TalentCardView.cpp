/*
 * Switches a card between a front filled from a config and a plain back. The stored config follows
 * the side that is up: Initialize sets it and ShowBack empties it, so others can tell from it
 * whether there is a talent to speak of.
 */
#include "flow/talents/cards/TalentCardView.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"
#include "flow/talents/TalentConfig.h"
#include "flow/talents/cards/TalentCardRarity.h"

namespace minnow {

void TalentCardView::Describe(Fields<TalentCardView>& fields) {
    fields.Data("_front", &TalentCardView::_front);
    fields.Data("_back", &TalentCardView::_back);
    fields.Data("_bg", &TalentCardView::_bg);
    fields.Data("_icon", &TalentCardView::_icon);
    fields.Data("_cardRarity", &TalentCardView::_cardRarity);
    fields.Data("_title", &TalentCardView::_title);
    fields.Data("_stars", &TalentCardView::_stars);
}

void TalentCardView::Initialize(TalentConfig& config) {
    _config = config;
    _front->SetActive(true);
    _back->SetActive(false);
    _icon->setSprite(config.icon());
    _cardRarity->SetRarity(config.rarity());
    _title->setText(config.talentName());
}

void TalentCardView::SetStars(int count) {
    // Each star is set either on or off, so a reused card keeps none of its old ones. With five
    // stars and a count of 3, indexes 0 to 2 are lit; a count above five lights them all.
    int index = 0;
    for (const Ref<Object>& star : _stars) {
        star->SetActive(index++ < count);
    }
}

void TalentCardView::Show(TalentConfig& config, int stars) {
    Initialize(config);
    SetStars(stars);
}

void TalentCardView::ShowBack() {
    // A pooled card would still answer a tap with the talent it showed before.
    _config = nullptr;
    _front->SetActive(false);
    _back->SetActive(true);
}

}  // namespace minnow
