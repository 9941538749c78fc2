#include "services/currencies/CurrencyPresenter.h"

#include <algorithm>

#include "services/currencies/CurrencyDisplay.h"

namespace minnow {

void CurrencyPresenter::Describe(Fields<CurrencyPresenter>& fields) {
    fields.InjectMethod(&CurrencyPresenter::OnInject);
}

void CurrencyPresenter::OnInject() {
    _subscription = model().onChange.On(this, &CurrencyPresenter::OnChange);
}

void CurrencyPresenter::AddDisplay(CurrencyDisplay& display, bool main) {
    if (main || !_mainDisplay) {
        _mainDisplay = display;
    }
    if (std::ranges::find(_displays, Ref<CurrencyDisplay>(display)) == _displays.end()) {
        _displays.emplace_back(display);
        display.SetAmount(model().amount());
    }
}

void CurrencyPresenter::OnChange() {
    for (const Ref<CurrencyDisplay>& display : std::vector(_displays)) {
        if (display) {
            display->SetAmount(model().amount());
        }
    }
}

}  // namespace minnow
