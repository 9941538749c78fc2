/*
 * Rounds a balance number by a rule picked from the enum, and lists the rules' names for content.
 * A rule with one step goes straight to `RoundToNearest`. A rule with several steps goes through
 * `RoundInBands`, which first picks a step by the size of the value. Nothing is stored between
 * calls.
 */
#include "core/balance/GameBalanceRoundCalculator.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/maths/NumberExtensions.h"

namespace minnow {
namespace {

// Upper ends of the size bands, each inside its own band. They must stay ascending, because
// `RoundInBands` does a binary search in them.
constexpr std::array kBandTops = {100.0f, 1'000.0f, 10'000.0f, 100'000.0f};

/// Rounds by the step of the value's band. The last step serves all higher bands.
float RoundInBands(float value, std::initializer_list<float> steps) {
    // The first top that is not below the value gives the band, so 100 is still in band 0 and 101
    // is in band 1. Anything above 100,000 gets band 4, and negative values all get band 0.
    const std::size_t band = std::ranges::lower_bound(kBandTops, value) - kBandTops.begin();
    // With steps {5, 10}, 1234 falls in band 2, which is cut to the last index 1, so it rounds by
    // 10 to 1230. The list must not be empty, or `size() - 1` would wrap around.
    return RoundToNearest(value, steps.begin()[std::min(band, steps.size() - 1)]);
}

}  // namespace

EnumNames<GameBalanceRound> NamesOf(GameBalanceRound) {
    using enum GameBalanceRound;
    return {{"None", None},
            {"Nearest1", Nearest1},
            {"Nearest0_25", Nearest0_25},
            {"Nearest0_5", Nearest0_5},
            {"Nearest0_75", Nearest0_75},
            {"Nearest5", Nearest5},
            {"Nearest5_10", Nearest5_10},
            {"Nearest5_10_50", Nearest5_10_50},
            {"Nearest5_10_50_100", Nearest5_10_50_100},
            {"Nearest5_50_100", Nearest5_50_100},
            {"Nearest5_50_500", Nearest5_50_500},
            {"Nearest5_50_500_5000", Nearest5_50_500_5000},
            {"Nearest10", Nearest10},
            {"Nearest50", Nearest50},
            {"Nearest100", Nearest100},
            {"Nearest500", Nearest500},
            {"Nearest1000", Nearest1000},
            {"Nearest500_2500_5000", Nearest500_2500_5000}};
}

float RoundValue(GameBalanceRound round, float value) {
    using enum GameBalanceRound;
    switch (round) {
        case Nearest1: return RoundToNearest(value, 1.0f);
        case Nearest0_25: return RoundToNearest(value, 0.25f);
        case Nearest0_5: return RoundToNearest(value, 0.5f);
        case Nearest0_75: return RoundToNearest(value, 0.75f);
        case Nearest5: return RoundToNearest(value, 5.0f);
        case Nearest10: return RoundToNearest(value, 10.0f);
        case Nearest50: return RoundToNearest(value, 50.0f);
        case Nearest100: return RoundToNearest(value, 100.0f);
        case Nearest500: return RoundToNearest(value, 500.0f);
        case Nearest1000: return RoundToNearest(value, 1000.0f);
        case Nearest5_10: return RoundInBands(value, {5, 10});
        case Nearest5_10_50: return RoundInBands(value, {5, 10, 50});
        case Nearest5_10_50_100: return RoundInBands(value, {5, 10, 50, 100});
        case Nearest5_50_100: return RoundInBands(value, {5, 50, 100});
        case Nearest5_50_500: return RoundInBands(value, {5, 50, 500});
        case Nearest5_50_500_5000: return RoundInBands(value, {5, 50, 500, 5000});
        // The step is repeated because a list has one entry per band: 500 serves everything up to
        // 10,000, then 2500 up to 100,000, and 5000 above.
        case Nearest500_2500_5000: return RoundInBands(value, {500, 500, 500, 2500, 5000});
        // `None` ends here, as does a number that matches no enumerator, and the value stays
        // unrounded.
        default: return value;
    }
}

}  // namespace minnow
