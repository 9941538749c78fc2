/*
 * Sells a new spin for soft currency, and in one variant prints the price on the button.
 */
#include "gameplay/upgrades/popup/ReRollButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "services/currencies/CurrencyModel.h"

namespace minnow {

void ReRollButton::Describe(Fields<ReRollButton>& fields) {
    fields.Requires<Button>();
    fields.Data("_reRollCost", &ReRollButton::_reRollCost).Above(0);
    fields.Data("_popUp", &ReRollButton::_popUp);
    fields.Inject(&ReRollButton::_currencyModel);
}

void ReRollButton::OnEnable() {
    Button& button = *GetComponent<Button>();
    // Set once per enable, so the button does not follow later changes of the balance.
    button.setInteractable(_currencyModel->amount() >= _reRollCost);
    button.onClick.AddListener(whileEnabled(), [this] { OnClick(); });
}

void ReRollButton::OnClick() {
    // The balance may have changed since OnEnable, so the payment itself decides, and the spin
    // starts only if it succeeds.
    if (_currencyModel->TryUse(_reRollCost)) {
        _popUp->StartRotate();
    }
}

void RollButton::Describe(Fields<RollButton>& fields) {
    fields.Extends<ReRollButton>();
    fields.Data("_textLabel", &RollButton::_textLabel);
}

void RollButton::OnEnable() {
    // The base call sets up the affordability state and the click listener, without which the
    // button would only show a price.
    ReRollButton::OnEnable();
    _textLabel->setText(std::to_string(WholeAmount(cost())));
}

}  // namespace minnow
