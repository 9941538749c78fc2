#pragma once

#include "services/modules/RandomModule.h"

namespace minnow {

/// A chance, and what happens to a number when it comes up.
class ValueRandomModule : public RandomModule {
public:
    ValueRandomModule() = default;
    ValueRandomModule(float startChance, float startValue) : RandomModule(startChance), value(startValue) {}

    /// Rolls. `result` is `start`, changed by the modifiers of `value` if the roll succeeds.
    bool GetValue(float start, float& result) const {
        const bool success = Try();
        result = success ? value.Calculate(start) : start;
        return success;
    }

    ModifiedValue<float> value;
};

}  // namespace minnow
