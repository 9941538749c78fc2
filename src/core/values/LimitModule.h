/*
 * Caps a value from above. The limit starts at the largest float, so finite values pass unchanged
 * until one is set, without a look at isLimit.
 */
#pragma once

#include <limits>
#include <type_traits>

#include "core/maths/NumberExtensions.h"

namespace minnow {

/// The upper limit of a modified value.
template <class T>
class LimitModule {
public:
    LimitModule() = default;
    explicit LimitModule(float value) { SetLimit(value); }

    void SetLimit(float value) {
        limit = value;
        isLimit = true;
    }

    float LimitFloat(float value) const { return limit < value ? limit : value; }

    T Limit(T value) const {
        if constexpr (std::is_integral_v<T>) {
            // With a limit of 4, 7 becomes 4 and 3 stays 3.
            return limit < static_cast<float>(value) ? ToIntRound(limit) : value;
        } else {
            return LimitFloat(value);
        }
    }

    bool isLimit = false;  // whether one was ever set
    float limit = std::numeric_limits<float>::max();
};

}  // namespace minnow
