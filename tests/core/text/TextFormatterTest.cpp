/*
 * Checks the short forms of amounts and damage numbers against fixed tables.
 */
#include "core/text/TextFormatter.h"

namespace minnow {
namespace {

TEST(TextFormatter, AmountsShortenAndDamageShowsTenfold) {
    // One decimal is kept and 1.25 rounds up to 1.3. Millions are the largest unit, even for the
    // highest int.
    const std::pair<int, std::string> amounts[] = {{999, "999"},      {1000, "1.0K"},
                                                   {1250, "1.3K"},    {12345, "12.3K"},
                                                   {1000000, "1.0M"}, {2147483647, "2147.5M"}};
    for (const auto& [amount, text] : amounts) {
        EXPECT_EQ(TextFormatter::ResourceCountIdleFormat(amount), text);
    }
    // Whole damage shows tenfold, but a fraction adds less than its tenfold: 2.5 shows 24.
    const std::pair<float, std::string> hits[] = {
        {1, "10"}, {1.3f, "11"}, {2.5f, "24"}, {0.5f, "4"}, {9.999f, "100"}};
    for (const auto& [damage, text] : hits) {
        EXPECT_EQ(TextFormatter::GetDamageString(damage), text);
    }
}

}  // namespace
}  // namespace minnow
