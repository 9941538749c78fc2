/*
 * Keeps a currency's displays in step with the saved amount, less what is earned but still in
 * flight. The model's change signal and `CountIn` both end in `OnChange`, which tells the displays
 * only when the shown figure differs.
 */
#include "services/currencies/CurrencyPresenter.h"

#include <algorithm>
#include <utility>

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
        _shown = shownAmount();
        display.SetAmount(_shown);
    }
}

void CurrencyPresenter::EarnUnseen(float amount) {
    if (amount > 0) {
        // Raised before the model, whose signal runs `OnChange` at once. With 100 saved and 30
        // earned, the displays stay at 100, and a later `CountIn(10)` shows 110.
        _unseen += amount;
        model().Earn(amount);
    }
}

void CurrencyPresenter::CountIn(float amount) {
    _unseen = std::max(0.0f, _unseen - amount);
    OnChange();
}

void CurrencyPresenter::OnChange() {
    // Coins that are earned unseen change nothing on screen, and a counter should not pulse for them.
    const float shown = shownAmount();
    if (std::exchange(_shown, shown) == shown) {
        return;
    }
    // Loops over a copy, so that a display added meanwhile does not upset the iteration.
    for (const Ref<CurrencyDisplay>& display : std::vector(_displays)) {
        if (display) {
            display->SetAmount(_shown);
        }
    }
}

}  // namespace minnow
