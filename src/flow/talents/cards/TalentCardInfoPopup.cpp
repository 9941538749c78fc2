/*
 * Fills the card and the description from the talent's present stars, then opens the popup.
 */
#include "flow/talents/cards/TalentCardInfoPopup.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "flow/talents/TalentsManager.h"
#include "flow/talents/cards/TalentCardView.h"

namespace minnow {

void TalentCardInfoPopup::Describe(Fields<TalentCardInfoPopup>& fields) {
    fields.Extends<BasePopup>();
    fields.Data("_card", &TalentCardInfoPopup::_card);
    fields.Data("_description", &TalentCardInfoPopup::_description);
}

void TalentCardInfoPopup::Show(TalentConfig& config) {
    // The talent must be in the manager's collection, since `GetModel` is empty for others.
    const TalentModel& model = *modules().GetModule<TalentsManager>()->GetModel(config);
    _card->Show(config, model.count());
    _description->setText(model.GetDescription(TalentModel::kValueColor));
    // The inherited `Show`, called last so that the popup opens already filled.
    Show();
}

}  // namespace minnow
