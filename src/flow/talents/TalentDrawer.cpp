/*
 * Turns one switching on and off into one draw. Enabling picks a talent, saves its star ahead
 * together with the popup's bill, and fills the cards; disabling makes the star count.
 * `_targetModel` carries the talent from one half to the other, and stays empty when none had
 * room.
 */
#include "flow/talents/TalentDrawer.h"

#include "core/collections/IEnumerableExtensions.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "flow/talents/TalentCardDrawPopup.h"
#include "flow/talents/cards/TalentCardView.h"
#include "gameplay/upgrades/UpgradeDropChances.h"
#include "services/animation/AnimationApplier.h"

namespace minnow {

void TalentDrawer::Describe(Fields<TalentDrawer>& fields) {
    fields.Data("_dropChances", &TalentDrawer::_dropChances);
    fields.Data("_resultCard", &TalentDrawer::_resultCard);
    fields.Data("_ownCard", &TalentDrawer::_ownCard);
    fields.Data("_upgradedCard", &TalentDrawer::_upgradedCard);
    fields.Data("_descriptionTitle", &TalentDrawer::_descriptionTitle);
    fields.Data("_upgradeAnimation", &TalentDrawer::_upgradeAnimation);
}

void TalentDrawer::OnEnable() {
    _targetModel = Pick();
    if (_targetModel) {
        // The draw is paid for, and the game may be killed before the popup closes.
        _targetModel->SaveUpgradeAhead(GetComponentInParent<TalentCardDrawPopup>()->bill());
        Present(*_targetModel);
    }
}

void TalentDrawer::OnDisable() {
    // The field is emptied before the upgrade is announced, so another disable without a new draw
    // grants nothing.
    if (const Ref<TalentModel> drawn = std::exchange(_targetModel, nullptr)) {
        drawn->Upgrade();
    }
}

Ref<TalentModel> TalentDrawer::Pick() const {
    // While no talent has a star, Epic is tried first without a roll.
    const bool isFirstDraw = std::ranges::none_of(upgradeManager()->models(), &TalentModel::count);
    // The commonest rarity that has room stands in for one that has none.
    for (const Rarity rarity :
         {isFirstDraw ? Rarity::Epic : RollRarity(), Rarity::Fine, Rarity::Rare, Rarity::Epic}) {
        if (const Ref<TalentModel> model = RandomOf(CandidatesOf(rarity))) {
            return model;
        }
    }
    return nullptr;
}

Rarity TalentDrawer::RollRarity() const {
    // One roll is held against each rarity in turn, and the chances are not added up, so the check
    // order matters. With chances of 0.05 and then 0.3, a roll of 20 fails against 5 and passes
    // against 30.
    const auto roll = static_cast<float>(Random::Range(0, 100));
    for (const Rarity rarity : _dropChances->rarityCheckOrder()) {
        if (!CandidatesOf(rarity).empty() && _dropChances->GetChange(rarity) * 100 >= roll) {
            return rarity;
        }
    }
    // Reached when no rarity with room passes the roll. Fine may itself be full, which the
    // fallbacks in `Pick` cover.
    return Rarity::Fine;
}

std::vector<Ref<TalentModel>> TalentDrawer::CandidatesOf(Rarity rarity) const {
    std::vector<Ref<TalentModel>> candidates;
    for (TalentModel& model : upgradeManager()->models()) {
        if (model.hasRoom() && model.config().rarity() == rarity) {
            candidates.emplace_back(model);
        }
    }
    return candidates;
}

void TalentDrawer::Present(const TalentModel& model) const {
    // The star saved ahead is not in this count. With 1 star the cards show 1 and 2 and the text
    // describes 2; with none, the text describes the first star.
    const int stars = model.count();
    if (stars > 0) {
        _ownCard->Show(model.config(), stars);
        _upgradedCard->Show(model.config(), stars + 1);
    }
    _upgradeAnimation->ApplyBool(stars > 0);
    _descriptionTitle->setText(model.GetDescription(stars + 1, TalentModel::kValueColor));
    _resultCard->Show(model.config(), 1);
}

}  // namespace minnow
