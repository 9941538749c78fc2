/*
 * Pins down the standard library behaviour that the engine counts on, so that each platform's
 * build can be held to the same results. The first test runs a table of texts through
 * std::from_chars, and the second checks range algorithms on small lists with known answers.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>
#include <list>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Reading {
    std::string_view text;
    std::errc error;
    double value;          // when read; a value left alone stays -1
    std::size_t consumed;  // characters
};

// Both standard libraries must read content the same, the web's through a fallback of its own.
TEST(StandardLibrary, NumbersReadAsFromCharsReadsThem) {
    // Reading stops at the first character that cannot continue the number: "1e" gives 1 and
    // leaves the e, "0x10" gives 0 and leaves the x. A leading plus sign or space is refused. A
    // number out of range is still consumed whole, though the value is left alone.
    const Reading readings[] = {
        {"1.5x", std::errc{}, 1.5, 3},
        {"-.25", std::errc{}, -0.25, 4},
        {"2e3", std::errc{}, 2000, 3},
        {"1e", std::errc{}, 1, 1},
        {"0x10", std::errc{}, 0, 1},
        {"inf", std::errc{}, INFINITY, 3},
        {"+1", std::errc::invalid_argument, -1, 0},
        {" 1", std::errc::invalid_argument, -1, 0},
        {".", std::errc::invalid_argument, -1, 0},
        {"-", std::errc::invalid_argument, -1, 0},
        {"", std::errc::invalid_argument, -1, 0},
        {"1e999", std::errc::result_out_of_range, -1, 5},
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.text);
        // Starting from -1, which no row reads, shows whether a failed read touched the value.
        double value = -1;
        const auto [end, error] =
            std::from_chars(reading.text.data(), reading.text.data() + reading.text.size(), value);
        EXPECT_EQ(error, reading.error);
        EXPECT_EQ(value, reading.value);
        // For text that holds no number the end is not compared, so the 0 in those rows plays no
        // part.
        if (error != std::errc::invalid_argument) {
            EXPECT_EQ(static_cast<std::size_t>(end - reading.text.data()), reading.consumed);
        }
    }
    float single = 0;
    // 1e39 fits a double but not a float, so the range must be judged by the type being read.
    for (const std::string_view text : {"1e39", "nan"}) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), single);
        EXPECT_EQ(end, text.data() + text.size());
        EXPECT_EQ(error, text == "nan" ? std::errc{} : std::errc::result_out_of_range) << text;
    }
    EXPECT_TRUE(std::isnan(single));
}

// The range algorithms that the web's library lacks find, order and measure as the standard's do.
TEST(StandardLibrary, RangeAlgorithmsFillInForTheWeb) {
    // A list's iterators cannot be subtracted, so distance has to walk from one to the other.
    const std::list<int> listed = {4, 8, 15};
    EXPECT_EQ(std::ranges::distance(listed.begin(), std::ranges::find(listed, 15)), 2);
    EXPECT_EQ(std::ranges::distance(listed.begin(), listed.end()), 3);

    std::vector<float> values = {5, 1, 4, 2, 3};
    const auto middle = values.begin() + 2;
    // Index 2 of five sorted values is 3. The elements before it are no greater but in no set
    // order. The iterator stays valid, as elements are only swapped.
    std::ranges::nth_element(values, middle);
    EXPECT_EQ(*middle, 3);
    EXPECT_TRUE(std::all_of(values.begin(), middle, [](float value) { return value <= 3; }));
    std::ranges::nth_element(values, values.begin(), std::ranges::greater{});
    EXPECT_EQ(values.front(), 5);

    const std::vector<std::pair<int, float>> pairs = {{1, 0.5F}, {2, 0.9F}, {3, 0.1F}};
    EXPECT_EQ(std::ranges::max(pairs, {}, &std::pair<int, float>::second).first, 2);
    // With greater as the order, the "largest" is the pair with the smallest second, 0.1.
    EXPECT_EQ(std::ranges::max(pairs, std::ranges::greater{}, &std::pair<int, float>::second).first, 3);
}

}  // namespace
}  // namespace engine
