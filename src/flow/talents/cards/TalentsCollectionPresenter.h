#pragma once

#include "core/modules/IModuleUser.h"
#include "core/pools/MonoPool.h"
#include "flow/talents/TalentsManager.h"
#include "flow/talents/cards/TalentCardView.h"

namespace minnow {

/// Deals a card for each talent: the owned ones first and face up, the others face down.
class TalentsCollectionPresenter final : public Component,
                                         public ISceneSingleModuleUser<TalentsManager>,
                                         public ISceneInitializer {
public:
    static void Describe(Fields<TalentsCollectionPresenter>& fields);

    InitializeOrder order() const override { return InitializeOrder::PreAwake; }
    void Initialize() override { _cardPool.Initialize(); }

private:
    struct CardData {
        Ref<TalentModel> model;
        Ref<TalentCardView> card;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Deal(TalentModel& model);
    void TurnUp(TalentModel& model, TalentCardView& card);
    void OnUpgrade(TalentModel& model);

    MonoPool<TalentCardView> _cardPool;
    float _cardShowDelay = 0;  // seconds between two cards

    std::vector<CardData> _usedCards;                    // face up
    std::vector<Ref<TalentCardView>> _unavailableCards;  // face down
};

}  // namespace minnow
