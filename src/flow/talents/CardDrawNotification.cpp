#include "flow/talents/CardDrawNotification.h"

#include "engine/scene/Object.h"
#include "flow/talents/DrawTalentButton.h"
#include "flow/talents/TalentsManager.h"
#include "services/currencies/CurrencyModel.h"
#include "services/views/ViewPresenter.h"

namespace minnow {

void CardDrawNotification::Describe(Fields<CardDrawNotification>& fields) {
    fields.Data("_view", &CardDrawNotification::_view);
    fields.Inject(&CardDrawNotification::_currency);
    fields.Bind(&CardDrawNotification::_drawButton);
    fields.Bind(&CardDrawNotification::_talents);
}

void CardDrawNotification::OnEnable() {
    _currency->onChange.WhileEnabled(this, &CardDrawNotification::Actualize);
    // The price is spent before the count of draws rises, so the spending alone is judged by the old price.
    _drawButton->onDrawn.WhileEnabled(this, &CardDrawNotification::Actualize);
    _talents->onAnyUpgrade.WhileEnabled(this, &CardDrawNotification::Actualize);
}

void CardDrawNotification::Actualize() {
    if (_drawButton->CanDraw()) {
        _view->Show(this);
    } else {
        _view->Hide(this);
    }
}

}  // namespace minnow
