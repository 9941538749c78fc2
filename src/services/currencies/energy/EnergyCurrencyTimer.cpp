/*
 * Shows the time left until energy is full, asking the refill controller both whether to show and
 * what. `OnFrame` keeps the text running while the timer is active.
 */
#include "services/currencies/energy/EnergyCurrencyTimer.h"

#include "core/time/TimeUtilities.h"
#include "engine/ui/Text.h"

namespace minnow {

void EnergyCurrencyTimer::Describe(Fields<EnergyCurrencyTimer>& fields) {
    fields.Extends<InjectableMono>();
    fields.Data("_timerText", &EnergyCurrencyTimer::_timerText);
    fields.Inject(&EnergyCurrencyTimer::_currencyModel);
    fields.Inject(&EnergyCurrencyTimer::_refillController);
}

void EnergyCurrencyTimer::InjectStart() {
    // Not among the base's listeners, which are released just when the hidden timer needs this one.
    _currencyModel->onChange.On(this, &EnergyCurrencyTimer::Validate);
    Validate();
}

// Once energy is full, frames do nothing here, and only the model's change signal can bring the
// timer back.
void EnergyCurrencyTimer::OnFrame() {
    if (_isActive) {
        Validate();
    }
}

void EnergyCurrencyTimer::Validate() {
    _isActive = !_refillController->IsEnergyFull();
    object().SetActive(_isActive);
    if (_isActive) {
        _timerText->setText(TimeUtilities::FormatTimer(_refillController->GetTimeUntilFull()));
    }
}

}  // namespace minnow
