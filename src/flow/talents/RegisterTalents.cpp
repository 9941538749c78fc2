/*
 * Makes the types of the talents feature known to the content registry: the model and its data
 * first, then the draw, then the cards.
 */
#include "flow/talents/RegisterTalents.h"

#include "engine/content/Registry.h"
#include "flow/talents/CardDrawNotification.h"
#include "flow/talents/DrawTalentButton.h"
#include "flow/talents/GameTalentsApplier.h"
#include "flow/talents/TalentCardDrawPopup.h"
#include "flow/talents/TalentDrawer.h"
#include "flow/talents/TalentsCollection.h"
#include "flow/talents/cards/TalentCardInfoPopup.h"
#include "flow/talents/cards/TalentCardInfoPresenter.h"
#include "flow/talents/cards/TalentCardRarity.h"
#include "flow/talents/cards/TalentsCollectionPresenter.h"

namespace minnow {

void RegisterTalents(Registry& registry) {
    // `TalentsManager` has no include of its own here and comes in through `TalentDrawer.h`.
    registry.Add<GameTalentsApplier, TalentConfig, TalentsCollection, TalentsManager>();
    registry.Add<CardDrawNotification, DrawTalentButton, TalentCardDrawPopup, TalentDrawer>();
    registry.Add<TalentCardInfoPopup, TalentCardInfoPresenter, TalentCardRarity, TalentCardView,
                 TalentsCollectionPresenter>();
}

}  // namespace minnow
