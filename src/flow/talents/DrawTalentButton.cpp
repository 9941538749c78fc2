#include "flow/talents/DrawTalentButton.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/talents/TalentCardDrawPopup.h"
#include "flow/talents/TalentsManager.h"
#include "services/currencies/CurrencyModel.h"
#include "services/popups/PopupStorage.h"

namespace minnow {

void DrawTalentButton::Describe(Fields<DrawTalentButton>& fields) {
    fields.Requires<Button>();
    fields.Data("_prices", &DrawTalentButton::_prices).NotEmpty();
    fields.Data("_priceLabel", &DrawTalentButton::_priceLabel);
    fields.Inject(&DrawTalentButton::_currencyModel);
    fields.Bind(&DrawTalentButton::_talents);
    fields.Bind(&DrawTalentButton::_popups);
}

float DrawTalentButton::GetPrice() const {
    return _prices[std::min<int>(_drawsCount.value(), static_cast<int>(_prices.size()) - 1)];
}

bool DrawTalentButton::HaveEnoughToDraw() const {
    return GetPrice() <= _currencyModel->amount();
}

bool DrawTalentButton::CanDraw() const {
    return HaveEnoughToDraw() && _talents->hasRoom();
}

void DrawTalentButton::Draw() {
    const float price = GetPrice();
    onDraw.Dispatch();
    _currencyModel->Use(price);
    _drawsCount.setValue(_drawsCount.value() + 1);
    Actualize();
}

void DrawTalentButton::Actualize() {
    GetComponent<Button>()->setInteractable(CanDraw());
    _priceLabel->setText(std::to_string(WholeAmount(GetPrice())));
}

void DrawTalentButton::OnEnable() {
    Actualize();
    _talents->onAnyUpgrade.WhileEnabled(this, &DrawTalentButton::Actualize);
    GetComponent<Button>()->onClick.AddListener(whileEnabled(), [this] { OnClick(); });
}

void DrawTalentButton::OnClick() {
    TalentCardDrawPopup& popup = *_popups->Get<TalentCardDrawPopup>();
    if (CanDraw() && popup.isReady()) {
        // Showing saves the star, which lives in another file than the coins. A kill between the two
        // writes must cost the house and not the player.
        popup.Show();
        Draw();
    }
}

}  // namespace minnow
