#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/balance/GameBalanceCalculator.h"
#include "core/balance/GameBalanceRoundCalculator.h"

namespace minnow {

/// A value that depends on a level, by a formula or by a table.
struct GameBalanceValueConfig {
    static void Describe(Fields<GameBalanceValueConfig>& fields);

    bool isPreset() const { return formula == GameBalanceFormula::Preset; }

    float Calculate(int level = 1) const;
    float CalculateToFloat(int level = 1) const { return Calculate(level); }
    int CalculateToInt(int level = 1) const;

    GameBalanceFormula formula = GameBalanceFormula::None;
    float start = 0;  // the value at level 0, which is never rounded
    float step = 0;
    float stepGrowthRate = 1;
    float stepGrowthAcceleration = 1;
    GameBalanceRound round = GameBalanceRound::None;
    std::vector<float> presetValues;            // by level, from 0
    bool useLastWhenOutOfRangeOfPreset = true;  // otherwise a level past the table throws
};

}  // namespace minnow
