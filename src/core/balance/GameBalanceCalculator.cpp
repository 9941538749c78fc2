/*
 * Computes a value that changes with a level, by growing a base value or lowering it. Calculate
 * picks the formula; all three share Steps, which turns the level into a number of steps, and work
 * in double until the result is cast to float.
 */
#include "core/balance/GameBalanceCalculator.h"

#include <cmath>
#include <stdexcept>

namespace minnow {

EnumNames<GameBalanceFormula> NamesOf(GameBalanceFormula) {
    using enum GameBalanceFormula;
    return {{"Exponent", Exponent}, {"Plus", Plus}, {"Minus", Minus}, {"Preset", Preset}};
}

namespace GameBalanceCalculator {
namespace {

// With a rate of 3 and an acceleration of 2, level 2 counts as 12 steps.
double Steps(int level, double rate, double acceleration) {
    return std::pow(level, acceleration) * rate;
}

}  // namespace

float Calculate(GameBalanceFormula formula, float baseValue, float step, float stepGrowthRate,
                float stepGrowthAcceleration, int level) {
    // Comes before the choice of formula, so even Preset returns the base value here; above level
    // 0 it throws. Exponent, Plus and Minus lack this check when called directly.
    if (level <= 0) {
        return baseValue;
    }
    using Formula = GameBalanceFormula;
    switch (formula) {
        case Formula::Exponent:
            return Exponent(level, baseValue, step, stepGrowthRate, stepGrowthAcceleration);
        case Formula::Plus: return Plus(level, baseValue, step, stepGrowthRate, stepGrowthAcceleration);
        case Formula::Minus: return Minus(level, baseValue, step, stepGrowthRate, stepGrowthAcceleration);
        default: throw std::out_of_range("formula must be Exponent, Plus or Minus");
    }
}

float Exponent(int targetLevel, float baseValue, float stepValue, float stepGrowthRate,
               float stepGrowthAcceleration) {
    const double steps = Steps(targetLevel, stepGrowthRate, stepGrowthAcceleration);
    // The step is a factor: base 100, step 1.1 and 2 steps give 121.
    return static_cast<float>(baseValue * std::pow(stepValue, steps));
}

float Plus(int targetLevel, float baseValue, float stepValue, float stepGrowthRate,
           float stepGrowthAcceleration) {
    return static_cast<float>(baseValue +
                              stepValue * Steps(targetLevel, stepGrowthRate, stepGrowthAcceleration));
}

float Minus(int targetLevel, float baseValue, float stepValue, float stepGrowthRate,
            float stepGrowthAcceleration) {
    // Nothing stops the result at 0: base 10, step 5 and 3 steps give -5.
    return Plus(targetLevel, baseValue, -stepValue, stepGrowthRate, stepGrowthAcceleration);
}

}  // namespace GameBalanceCalculator
}  // namespace minnow
