#include "flow/talents/DrawTalentButton.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/talents/TalentCardDrawPopup.h"
#include "flow/talents/TalentModel.h"
#include "flow/talents/TalentsManager.h"
#include "services/currencies/CurrencyModel.h"
#include "services/popups/PopupStorage.h"

namespace minnow {

void DrawTalentButton::Describe(Fields<DrawTalentButton>& fields) {
    fields.Requires<Button>();
    fields.Data("_prices", &DrawTalentButton::_prices).NotEmpty();
    fields.Data("_priceLabel", &DrawTalentButton::_priceLabel);
    fields.Inject(&DrawTalentButton::_currencyModel);
    fields.InjectMethod(&DrawTalentButton::SettleUnpaidDraw);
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
    onDrawn.Dispatch();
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
        // A kill before the bill is torn up leaves it to be settled at the next visit, so the star that is
        // saved as the popup shows is neither lost nor free.
        popup.ShowBought({GetPrice(), _currencyModel->amount(), _drawsCount.value()});
        Draw();
        TalentModel::TearUpBill();
    }
}

void DrawTalentButton::SettleUnpaidDraw() {
    const std::optional<DrawBill> bill = TalentModel::UnpaidBill();
    if (!bill) {
        return;
    }
    // Nothing spends or counts between a start and this, so what still stands as before is unpaid.
    if (_currencyModel->amount() == bill->coinsBefore) {
        _currencyModel->Use(bill->price);
    }
    if (_drawsCount.value() == bill->drawsBefore) {
        _drawsCount.setValue(bill->drawsBefore + 1);
    }
    TalentModel::TearUpBill();
}

}  // namespace minnow
