#pragma once

#include <cmath>

/// Arithmetic that the standard library has no word for.
namespace minnow::BrenicMath {

/// The argument of smaller magnitude; the second on a tie.
inline float MinAbs(float value1, float value2) {
    return std::abs(value1) < std::abs(value2) ? value1 : value2;
}

/// The argument of larger magnitude; the first on a tie.
inline float MaxAbs(float value1, float value2) {
    return std::abs(value1) >= std::abs(value2) ? value1 : value2;
}

inline float Sqr(float value) {
    return value * value;
}

/// The exact root, which is within any `epsilon` and as fast as an estimate.
inline float FastSqrt(float number, [[maybe_unused]] float epsilon) {
    return std::sqrt(number);
}

}  // namespace minnow::BrenicMath
