#pragma once

#include "core/Engine.h"
#include "engine/content/EnumNames.h"

namespace minnow {

/// How a value grows with its level.
enum class GameBalanceFormula { None, Exponent, Plus, Minus, Preset };

EnumNames<GameBalanceFormula> NamesOf(GameBalanceFormula);

/// The growth formulas, each over n = level ^ `stepGrowthAcceleration` * `stepGrowthRate` steps.
namespace GameBalanceCalculator {

/// The base value up to level 0. Beyond it, throws for anything but the three formulas.
float Calculate(GameBalanceFormula formula, float baseValue, float step, float stepGrowthRate,
                float stepGrowthAcceleration, int level);

/// base * step ^ n
float Exponent(int targetLevel, float baseValue, float stepValue, float stepGrowthRate,
               float stepGrowthAcceleration);
/// base + step * n
float Plus(int targetLevel, float baseValue, float stepValue, float stepGrowthRate,
           float stepGrowthAcceleration);
/// base - step * n
float Minus(int targetLevel, float baseValue, float stepValue, float stepGrowthRate,
            float stepGrowthAcceleration);

}  // namespace GameBalanceCalculator
}  // namespace minnow
