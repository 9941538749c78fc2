#include <gtest/gtest.h>

#include "engine/host/Typesetter.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {
namespace {

class SquareFont final : public Typesetter {
public:
    float Advance(char32_t, char32_t) override { return 1; }
    float capHeight() const override { return 1; }
};

TextLayout Set(std::string_view text, TextSetting setting, Vector2 box) {
    SquareFont font;
    setting.size = 10;
    setting.lineSpacing = 2;
    // The font ends with this call, so the tests read only the numbers in the returned layout.
    return SetText(text, setting, box, &font);
}

TEST(RichText, TagsNestAndNeedNotClose) {
    // Scales are relative to the base size of 40, so 80 gives 2. Closing the inner size also ends
    // the bold left open within it, and the outer 50% then lasts to the end of the text.
    const auto text = ParseRichText("a<size=50%>b<color=#FF000080><size=80><b>c</size></b>d</color>e", 40);
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[0].scale, 1);
    EXPECT_EQ(text[2].scale, 2);
    EXPECT_EQ(text[4].scale, 0.5f);
    EXPECT_TRUE(text[2].bold && !text[3].bold);
    EXPECT_EQ(text[3].color, Color::Hex(0xFF0000, 128.0f / 255));
    EXPECT_FALSE(text[4].color);
}

TEST(RichText, WhatIsNoTagIsShown) {
    // A closing tag with nothing to close is swallowed, while a tag with a bad value or no end is
    // shown as typed. A cut-off UTF-8 sequence becomes one replacement character, not one for each
    // byte.
    const std::pair<std::string_view, std::u32string> cases[] = {{"1 < 2 > 0", U"1 < 2 > 0"},
                                                                 {"<size=-1>", U"<size=-1>"},
                                                                 {"<color=#12>", U"<color=#12>"},
                                                                 {"</b>×<b", U"×<b"},
                                                                 {"\xE2\x82!\x80", U"\uFFFD!\uFFFD"}};
    for (const auto& [text, expected] : cases) {
        std::u32string shown;
        for (const StyledCharacter& styled : ParseRichText(text, 40)) {
            shown += styled.character;
        }
        EXPECT_TRUE(shown == expected) << text;
    }
}

TEST(TextLayout, LinesBreakBetweenWords) {
    // The box holds five letters. A second line adds 20 to the height, a space at a break adds no
    // width, and a word longer than the box runs over instead of being split.
    const std::pair<std::string_view, Vector2> cases[] = {{"ab cd", {50, 10}},
                                                          {"ab cde", {30, 30}},
                                                          {"abcdefg h", {70, 30}},
                                                          {"a\n\nb", {10, 50}},
                                                          {"", {0, 0}}};
    for (const auto& [text, extent] : cases) {
        EXPECT_EQ(Set(text, {.wrap = true}, {50, 100}).extent, extent) << text;
    }
}

TEST(TextLayout, EachLineIsAlignedByItsCapitals) {
    const TextLayout centred = Set("ab\nc", {}, {100, 100});
    // The two lines are 30 high, so centred they span 35 to 65, with baselines at 55 and 35. The
    // newline makes no letter, so index 2 is the c.
    EXPECT_EQ(centred.letters[0].pen, Vector2(40, 55));
    EXPECT_EQ(centred.letters[2].pen, Vector2(45, 35));
    EXPECT_EQ(Set("a", {.align = Alignment::TopRight}, {100, 100}).letters[0].pen, Vector2(90, 90));
}

TEST(TextLayout, FittingShrinksOnlyAsFarAsNeeded) {
    EXPECT_EQ(Set("abcd", {.fit = true}, {40, 10}).extent.x, 40);
    // An exact fit would be 20. The range of 19 to 20 allows a slightly smaller size but no
    // overflow.
    EXPECT_NEAR(Set("abcd", {.fit = true}, {20, 10}).extent.x, 19.5f, 0.5f);
    // Even a box of no size leaves the text some width.
    EXPECT_GT(Set("abcd", {.fit = true}, {0, 0}).extent.x, 0);
}

}  // namespace
}  // namespace engine
