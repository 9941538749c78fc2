/*
 * Deals cards one by one from a pool on a timed sequence and files each in the list for its side.
 * An upgrade then changes the stars of a face-up card, or turns a face-down one and moves it to
 * the other list. Disabling returns both lists to the pool, so the next enabling deals from
 * nothing.
 */
#include "flow/talents/cards/TalentsCollectionPresenter.h"

#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"

namespace minnow {

void TalentsCollectionPresenter::Describe(Fields<TalentsCollectionPresenter>& fields) {
    fields.Data("_cardPool", &TalentsCollectionPresenter::_cardPool);
    fields.Data("_cardShowDelay", &TalentsCollectionPresenter::_cardShowDelay).AtLeast(0);
}

void TalentsCollectionPresenter::OnEnable() {
    const Sequence dealing = StartSequence(whileEnabled());
    // Two passes put the owned talents first and keep the models' order within each half: counts
    // of 0, 2, 0, 1 deal the second, fourth, first and third.
    for (const bool owned : {true, false}) {
        for (TalentModel& model : upgradeManager()->models()) {
            if ((model.count() > 0) == owned) {
                dealing.AppendCallback([this, dealt = Ref<TalentModel>(model)] { Deal(*dealt); })
                    .AppendInterval(_cardShowDelay);
            }
        }
    }
}

void TalentsCollectionPresenter::OnDisable() {
    for (const CardData& used : std::exchange(_usedCards, {})) {
        _cardPool.Return(used.card);
    }
    for (const Ref<TalentCardView>& card : std::exchange(_unavailableCards, {})) {
        _cardPool.Return(card);
    }
}

void TalentsCollectionPresenter::Deal(TalentModel& model) {
    TalentCardView& card = *_cardPool.Get();
    // The number of cards already dealt is the next free place: with three up and two down, this
    // card gets index 5, wherever it stood before.
    card.transform().setSiblingIndex(static_cast<int>(_usedCards.size() + _unavailableCards.size()));
    if (model.count() > 0) {
        TurnUp(model, card);
    } else {
        card.ShowBack();
        _unavailableCards.emplace_back(card);
    }
    // Upgrades are followed only from here on; an earlier one is already in the count that Deal
    // has just read.
    model.onUpgrade.WhileEnabled(this, &TalentsCollectionPresenter::OnUpgrade);
}

void TalentsCollectionPresenter::TurnUp(TalentModel& model, TalentCardView& card) {
    card.Show(model.config(), model.count());
    _usedCards.push_back({model, card});
}

void TalentsCollectionPresenter::OnUpgrade(TalentModel& model) {
    const auto used = std::ranges::find(_usedCards, Ref<TalentModel>(model), &CardData::model);
    if (used != _usedCards.end()) {
        used->card->SetStars(model.count());
        return;
    }
    // Backs are all alike, so the first one turns, and the owned cards stay together.
    TurnUp(model, *_unavailableCards.front());
    // There is a back to take, because a talent that is followed but not among the used cards was
    // dealt one.
    _unavailableCards.erase(_unavailableCards.begin());
}

}  // namespace minnow
