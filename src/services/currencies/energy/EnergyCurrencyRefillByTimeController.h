#pragma once

#include "core/injection/InjectableController.h"
#include "core/time/DateTime.h"
#include "engine/routine/Routine.h"
#include "services/currencies/CurrencyModel.h"

namespace minnow {

/// Refills energy a point at a time, by the calendar clock, so that time away from the game counts too.
class EnergyCurrencyRefillByTimeController final : public InjectableController {
public:
    static void Describe(Fields<EnergyCurrencyRefillByTimeController>& fields);

    bool IsEnergyFull() const { return missing() <= 0; }
    TimeSpan GetTimeUntilFull() const;

    void InjectAwake() override;

private:
    void OnDispose() override;
    float missing() const;
    bool isCounting() const { return _refillStartTime.value() > DateTime{}; }
    void CreditTimeAway();
    void OnEnergyChange();
    Routine Refill();

    Ref<EnergyCurrencyModel> _currencyModel;
    // When the next point began to be counted; none while energy is full, and before the first run.
    TheSaveProperty<DateTime> _refillStartTime{"EnergyRefillStartTime", SavePaths::crossLevelDefaultFile};
    ISignalCallback _subscription;
    RoutineHandle _refill;
};

}  // namespace minnow
