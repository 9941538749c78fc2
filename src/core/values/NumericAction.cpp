/*
 * Holds the arithmetic of modifiers and the way their effect is shown. Calculate applies an action
 * to a value, GetDeltaPercentValue turns factors and divisors into percent, and DeltaToString puts
 * a sign before that.
 */
#include "core/values/NumericAction.h"

#include <cstdint>

#include <fmt/format.h>

#include "core/balance/GameBalanceRoundCalculator.h"

namespace minnow {
namespace {

template <class Number>
Number Apply(NumericAction action, Number value, Number operand) {
    switch (action) {
        case NumericAction::Add: return value + operand;
        case NumericAction::Multiply: return value * operand;
        case NumericAction::Divide: return value / operand;
        case NumericAction::Sub: return value - operand;
        // None leaves the value as it is.
        default: return value;
    }
}

}  // namespace

EnumNames<NumericAction> NamesOf(NumericAction) {
    using enum NumericAction;
    return {{"None", None}, {"Add", Add}, {"Multiply", Multiply}, {"Divide", Divide}, {"Sub", Sub}};
}

float Calculate(NumericAction action, float startValue, float modifierValue) {
    return Apply(action, startValue, modifierValue);
}

int Calculate(NumericAction action, int startValue, int modifierValue) {
    // Integer division by 0 is undefined behaviour; the float overload needs no such test, as it
    // yields infinity or NaN.
    if (action == NumericAction::Divide && modifierValue == 0) {
        return 0;
    }
    // The sum or product of two ints fits in 64 bits, where signed overflow in int would be
    // undefined. The cast then wraps: 2147483647 with Add 1 gives -2147483648.
    return static_cast<int>(Apply<std::int64_t>(action, startValue, modifierValue));
}

float GetDeltaPercentValue(NumericAction action, float value) {
    // Dividing by 2 halves the value, so it reads -50, as multiplying by 0.5 does.
    switch (action) {
        case NumericAction::Multiply: return RoundValue(GameBalanceRound::Nearest1, value * 100 - 100);
        // A divisor of 4 gives 25 - 100 = -75.
        case NumericAction::Divide: return RoundValue(GameBalanceRound::Nearest1, 100 / value - 100);
        default: return value;
    }
}

std::string DeltaToString(NumericAction action, float value) {
    const float delta = GetDeltaPercentValue(action, value);
    if (action == NumericAction::None) {
        return fmt::format("{:g}", delta);
    }
    // A negative delta turns the sign round: a factor of 0.8 reads "-20", not "+-20".
    const bool lowers = action == NumericAction::Sub;
    // Sub 3 reads "-3", while for Sub -3 the two signs cancel and it reads "+3".
    return fmt::format("{}{:g}", lowers != (delta < 0) ? '-' : '+', std::abs(delta));
}

}  // namespace minnow
