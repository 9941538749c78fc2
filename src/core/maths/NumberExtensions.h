#pragma once

// Rounding takes exact halves to the even neighbour. Conversions to int saturate, and make 0 of NaN.
namespace minnow {

inline int ToInt(bool value) {
    return value ? 1 : 0;
}

/// Truncates toward zero.
int ToInt(float value);
int ToIntRound(float value);

int RoundToNearest(int number, int nearest);
int RoundToNearestInt(float number, int nearest);
float RoundToNearest(float number, float nearest);
double RoundToNearest(double number, float nearest);

/// 1 for zero and above, else -1.
inline float Sign(float number) {
    return number >= 0 ? 1.0f : -1.0f;
}

/// Whether the two are at most 0.01 apart.
bool IsEqual(float value1, float value2);

}  // namespace minnow
