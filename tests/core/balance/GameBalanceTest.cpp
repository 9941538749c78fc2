/*
 * Checks how a balance value is calculated from a level by formula or by table, and how it is
 * rounded. The tables of cases pair each input with its result, and the limits of a preset table
 * are tried separately.
 */
#include <gtest/gtest.h>

#include "core/balance/GameBalanceValueConfig.h"

namespace minnow {
namespace {

using enum GameBalanceRound;
using Formula = GameBalanceFormula;

TEST(GameBalance, FormulasGrowFromAnUnroundedStart) {
    // Exponent gives 10 * 1.15 * 1.15 = 13.225, and Minus gives 10 - 2 * 0.5 * 3 = 7. The last two
    // cases share a config: level 0 returns the start of 7.3 untouched, while a negative level
    // returns it rounded.
    const struct {
        GameBalanceValueConfig config;
        int level;
        float expected;
    } cases[] = {
        {{Formula::Exponent, 10, 1.15f}, 2, 13.225f},
        {{Formula::Plus, 10, 2, 1, 2}, 2, 18},
        {{Formula::Minus, 10, 2, 0.5f}, 3, 7},
        {{Formula::Plus, 7.3f, 1, 1, 1, Nearest1}, 0, 7.3f},
        {{Formula::Plus, 7.3f, 1, 1, 1, Nearest1}, -2, 7},
    };
    for (const auto& [config, level, expected] : cases) {
        EXPECT_FLOAT_EQ(config.Calculate(level), expected);
    }
    EXPECT_THROW(GameBalanceValueConfig().Calculate(), std::out_of_range);
}

TEST(GameBalance, APresetTableHoldsItsEnds) {
    GameBalanceValueConfig table{.formula = Formula::Preset};
    // An empty table yields 0 rather than throwing.
    EXPECT_EQ(table.Calculate(), 0);
    table.presetValues = {10, 20, 30};
    EXPECT_EQ(table.Calculate(-4), 10);
    // Without an argument the level is 1, hence the second entry.
    EXPECT_EQ(table.Calculate(), 20);
    EXPECT_EQ(table.Calculate(3), 30);
    // With this off, level 3 is an error, as the last index is 2; before, it was held to the last
    // entry.
    table.useLastWhenOutOfRangeOfPreset = false;
    EXPECT_THROW(table.Calculate(3), std::out_of_range);
}

// The band comes from the signed value: -1234 is rounded by 5, 984 by 10 and 1234 by 50. In the
// last set 11400 goes by 2500 to 12500, and 123456 by 5000 to 125000.
TEST(GameBalance, RoundingTakesTheStepOfTheValuesBandAndHalvesToEven) {
    const struct {
        GameBalanceRound round;
        float value;
        float expected;
    } cases[] = {
        {Nearest1, 2.5f, 2},
        {Nearest1, 3.5f, 4},
        {Nearest0_75, 2, 2.25f},
        {Nearest5_10_50, -1234, -1235},
        {Nearest5_10_50, 984, 980},
        {Nearest5_10_50, 1234, 1250},
        {Nearest5_10_50, 123456, 123450},
        {Nearest500_2500_5000, 11400, 12500},
        {Nearest500_2500_5000, 123456, 125000},
    };
    for (const auto& [round, value, expected] : cases) {
        EXPECT_EQ(RoundValue(round, value), expected) << value;
    }
}

}  // namespace
}  // namespace minnow
