#pragma once

#include "core/values/ValueModifier.h"

namespace minnow {

/// A timed modifier as content describes it.
struct ValueBuffData {
    static void Describe(Fields<ValueBuffData>& fields);

    FloatModifier GetModifier() const { return {value, action}; }

    float value = 0;
    NumericAction action = NumericAction::None;
    float duration = 0;  // seconds of game time
};

}  // namespace minnow
