/*
 * Answers a press of the button by showing the talent's popup, with the config read from the card
 * view on the same object at that moment, so a card that is dealt anew needs no rewiring here.
 */
#include "flow/talents/cards/TalentCardInfoPresenter.h"

#include "core/modules/SceneModulesContainer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "flow/talents/TalentConfig.h"
#include "flow/talents/cards/TalentCardInfoPopup.h"
#include "flow/talents/cards/TalentCardView.h"
#include "services/popups/PopupStorage.h"

namespace minnow {

void TalentCardInfoPresenter::Describe(Fields<TalentCardInfoPresenter>& fields) {
    fields.Requires<TalentCardView>();
    fields.Data("_button", &TalentCardInfoPresenter::_button);
}

void TalentCardInfoPresenter::OnEnable() {
    _button->onClick.AddListener(whileEnabled(), [this] { OnClick(); });
}

void TalentCardInfoPresenter::OnClick() const {
    // A face-down card has an empty config, so its click ends here without a popup.
    if (const Ref<TalentConfig> config = GetComponent<TalentCardView>()->config()) {
        SceneModulesContainer::GetModuleStatic<PopupStorage>()->Get<TalentCardInfoPopup>()->Show(*config);
    }
}

}  // namespace minnow
