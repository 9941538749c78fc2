/*
 * Turns a level into a value, either by looking it up in the table or by running the growth
 * formula and then rounding. Table values are returned as written, since `round` applies to the
 * formula path only.
 */
#include "core/balance/GameBalanceValueConfig.h"

#include <algorithm>

#include "core/maths/NumberExtensions.h"
#include "engine/content/Fields.h"

namespace minnow {

void GameBalanceValueConfig::Describe(Fields<GameBalanceValueConfig>& fields) {
    fields.Data("formula", &GameBalanceValueConfig::formula).Required();
    fields.Data("start", &GameBalanceValueConfig::start);
    fields.Data("step", &GameBalanceValueConfig::step);
    fields.Data("stepGrowthRate", &GameBalanceValueConfig::stepGrowthRate);
    fields.Data("stepGrowthAcceleration", &GameBalanceValueConfig::stepGrowthAcceleration);
    fields.Data("round", &GameBalanceValueConfig::round);
    fields.Data("presetValues", &GameBalanceValueConfig::presetValues);
    fields.Data("useLastWhenOutOfRangeOfPreset", &GameBalanceValueConfig::useLastWhenOutOfRangeOfPreset);
}

float GameBalanceValueConfig::Calculate(int level) const {
    if (isPreset()) {
        // Leaves before `size() - 1` below could wrap around on an empty table.
        if (presetValues.empty()) {
            return 0;
        }
        // Negative levels read the first entry. The clamp comes before the conversion to unsigned,
        // which would otherwise make a huge index of -1.
        const std::size_t index = std::max(level, 0);
        return presetValues.at(useLastWhenOutOfRangeOfPreset ? std::min(index, presetValues.size() - 1)
                                                             : index);
    }
    // Only level 0 skips the rounding: a start of 7 with `Nearest5` stays 7 here.
    if (level == 0) {
        return start;
    }
    return RoundValue(round, GameBalanceCalculator::Calculate(formula, start, step, stepGrowthRate,
                                                              stepGrowthAcceleration, level));
}

int GameBalanceValueConfig::CalculateToInt(int level) const {
    // Cuts the fraction off after any rounding, so 9.9 gives 9.
    return ToInt(Calculate(level));
}

}  // namespace minnow
