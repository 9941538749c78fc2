/*
 * Turns numbers into display text; the functions share no state.
 */
#include "core/text/TextFormatter.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "core/maths/NumberExtensions.h"

namespace minnow::TextFormatter {
namespace {

constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;
constexpr float kDamageStep = 0.15f;

// Whole-number arithmetic, so that a half always rounds up: 1250 reads "1.3K".
std::string InUnits(std::int64_t amount, int unit, char suffix) {
    // Adding half a unit before dividing does the rounding: 12340 gives (123400 + 500) / 1000 =
    // 123, written 12.3. In `int`, the tenfold would overflow above some 214 million.
    const std::int64_t tenths = (amount * 10 + unit / 2) / unit;
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
}

}  // namespace

std::string GetCounter(int firstNumber, int secondNumber) {
    return fmt::format("<size=100%>{}/<size=80%>{}", firstNumber, secondNumber);
}

std::string ResourceCountIdleFormat(int amount) {
    if (amount < kThousand) {
        return std::to_string(amount);
    }
    return amount < kMillion ? InUnits(amount, kThousand, 'K') : InUnits(amount, kMillion, 'M');
}

std::string GetDamageString(float value) {
    // Rounding to hundredths first makes 2.999 count as 3 and show 30; cut straight into steps, it
    // would show 29.
    const float rounded = std::round(value * 100) / 100;
    const float whole = std::trunc(rounded);
    // Cuts down to whole steps: 1.4 keeps two of them, 0.30, and shows 13.
    const float fraction = std::trunc((rounded - whole) / kDamageStep) * kDamageStep;
    return std::to_string(ToInt((whole + fraction) * 10));
}

}  // namespace minnow::TextFormatter
