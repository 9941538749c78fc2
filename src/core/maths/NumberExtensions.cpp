/*
 * Rounds to multiples by dividing, rounding the quotient and multiplying back, and sends
 * conversions to int through `Truncate`.
 */
#include "core/maths/NumberExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace minnow {
namespace {

int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is caught first because the clamp would let it through. The limits are compared as
    // doubles, which hold every int exactly; a float cannot hold the largest.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

int ToInt(float value) {
    return Truncate(value);
}

int ToIntRound(float value) {
    return Truncate(std::nearbyint(value));
}

int RoundToNearest(int number, int nearest) {
    return RoundToNearestInt(static_cast<float>(number), nearest);
}

int RoundToNearestInt(float number, int nearest) {
    return Truncate(static_cast<double>(std::nearbyint(number / static_cast<float>(nearest))) * nearest);
}

float RoundToNearest(float number, float nearest) {
    // 12.5 by 5 gives the quotient 2.5, which goes to the even 2, so the result is 10.
    return std::nearbyint(number / nearest) * nearest;
}

double RoundToNearest(double number, float nearest) {
    return std::nearbyint(number / nearest) * nearest;
}

bool IsEqual(float value1, float value2) {
    return std::abs(value1 - value2) <= 0.01f;
}

}  // namespace minnow
