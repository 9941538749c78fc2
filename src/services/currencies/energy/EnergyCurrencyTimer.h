#pragma once

#include "core/injection/InjectableMono.h"
#include "services/currencies/energy/EnergyCurrencyRefillByTimeController.h"

namespace engine {
class Text;
}

namespace minnow {

/// Counts down to full energy, and switches its object off while energy is full.
class EnergyCurrencyTimer final : public InjectableMono {
public:
    static void Describe(Fields<EnergyCurrencyTimer>& fields);

    void InjectStart() override;

private:
    void OnFrame() override;
    void Validate();

    Ref<Text> _timerText;
    Ref<EnergyCurrencyModel> _currencyModel;
    Ref<EnergyCurrencyRefillByTimeController> _refillController;
    bool _isActive = false;
};

}  // namespace minnow
