/*
 * Credits energy for the time away, then adds a point per interval through a routine. The saved
 * start time ties the two together: credited points move it, full energy clears it, and the next
 * spending sets it anew. The model's change signal starts and stops the routine, so whoever spends
 * energy need not call this controller.
 */
#include "services/currencies/energy/EnergyCurrencyRefillByTimeController.h"

#include <algorithm>

#include "core/lifetime/RoutineHost.h"
#include "core/time/TimeFetcher.h"
#include "services/currencies/CurrenciesSettings.h"

namespace minnow {
namespace {

using Seconds = std::chrono::duration<double>;

DateTime Now() {
    return TimeFetcher::instance()->now();
}

std::chrono::seconds Interval() {
    return std::chrono::seconds(CurrenciesSettings::data()->energyRespawnInterval);
}

float MaxEnergy() {
    return static_cast<float>(CurrenciesSettings::data()->energyMaxAmount);
}

}  // namespace

void EnergyCurrencyRefillByTimeController::Describe(Fields<EnergyCurrencyRefillByTimeController>& fields) {
    fields.Extends<InjectableController>();
    fields.Inject(&EnergyCurrencyRefillByTimeController::_currencyModel);
}

TimeSpan EnergyCurrencyRefillByTimeController::GetTimeUntilFull() const {
    if (IsEnergyFull()) {
        return {};
    }
    // With an interval of 60 s, 3 points missing and 20 s already counted, 180 - 20 leaves 160 s.
    const auto wholeRefill = std::chrono::round<TimeSpan>(Seconds(Interval()) * missing());
    // The calendar runs on while the game is in the background, and the refill does not.
    return std::max(_refillStartTime.value() + wholeRefill - Now(), TimeSpan{});
}

void EnergyCurrencyRefillByTimeController::InjectAwake() {
    // Credits before subscribing, so that this earning does not start the routine halfway; the
    // direct call to `OnEnergyChange` then settles the state once.
    CreditTimeAway();
    OnEnergyChange();
    _subscription = _currencyModel->onChange.On(this, &EnergyCurrencyRefillByTimeController::OnEnergyChange);
}

void EnergyCurrencyRefillByTimeController::OnDispose() {
    _subscription.Off();
    _refill.Stop();
}

float EnergyCurrencyRefillByTimeController::missing() const {
    return MaxEnergy() - _currencyModel->amount();
}

void EnergyCurrencyRefillByTimeController::CreditTimeAway() {
    if (IsEnergyFull()) {
        return;
    }
    // No start time although energy is short, as on a first run: energy is filled up.
    if (!isCounting()) {
        _refillStartTime.setValue(Now());
        _currencyModel->Earn(missing());
        return;
    }
    // Negative after the clock was set back: the count then follows the clock, and nothing is earned.
    const DateTime start = _refillStartTime.value();
    // After 200 s at an interval of 60 s this gives 3 points, or fewer if fewer whole ones are
    // missing. The start moves by 180 s, so the other 20 s still count towards the next point.
    const auto points = std::min<std::int64_t>((Now() - start) / Interval(), WholeAmount(missing()));
    _refillStartTime.setValue(start + points * Interval());
    _currencyModel->Earn(static_cast<float>(points));
}

void EnergyCurrencyRefillByTimeController::OnEnergyChange() {
    if (IsEnergyFull()) {
        // A wait that went on would leave the next spending without a start time.
        _refill.Stop();
        _refillStartTime.setValue({});
    } else if (!_refill.active()) {
        // A start time that is already running is kept, and with it the part of the interval that
        // has passed.
        if (!isCounting()) {
            _refillStartTime.setValue(Now());
        }
        _refill = RoutineHost::StartRoutine(this, Refill());
    }
}

Routine EnergyCurrencyRefillByTimeController::Refill() {
    // The first wait is only the rest of the current interval: 40 s if 20 of 60 have passed. Later
    // waits are whole.
    const Seconds left = _refillStartTime.value() + Interval() - Now();
    for (Seconds wait = left.count() > 0 ? left : Interval();; wait = Interval()) {
        co_await WaitSeconds(static_cast<float>(wait.count()));
        // Written before `Earn`, whose signal clears the start time if this point fills the energy
        // up. The other order would set it again.
        _refillStartTime.setValue(Now());
        _currencyModel->Earn(1);
    }
}

}  // namespace minnow
