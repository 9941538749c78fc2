/*
 * Checks how a page measured in CSS pixels becomes a screen of device pixels, and how the
 * browser's key codes become keys. The page counts down from its top and the screen up from its
 * bottom, so heights are flipped on the way.
 */
#include <gtest/gtest.h>

#include "platform/browser/PageKeys.h"
#include "platform/browser/PageLayout.h"

namespace engine {
namespace {

// A phone of 390 by 844 CSS pixels at three pixels each, with a notch above and a bar below.
constexpr PageLayout kNotchedPhone{.cssSize = {390, 844}, .pixelRatio = 3, .insetTop = 47, .insetBottom = 34};

TEST(PageLayout, TheCanvasHoldsEveryPixelOfThePageAndTheSafeAreaIsInThem) {
    const Screen screen = kNotchedPhone.screen();
    EXPECT_EQ(screen.size, Vector2Int(1170, 2532));
    // The bar's 34 and the notch's 47 CSS pixels become 102 and 141. The rectangle is an origin
    // and a size, so both come off the height.
    EXPECT_EQ(screen.safeArea, (Rect{{0, 102}, {1170, 2532 - 102 - 141}})) << "counted from the bottom";

    PageLayout landscape = kNotchedPhone;
    landscape.cssSize = {844, 390};
    landscape.insetTop = 0;
    landscape.insetLeft = landscape.insetRight = 47;
    landscape.insetBottom = 21;
    // Insets of 47 on both sides take 2 * 141 = 282 off the width, and 21 below takes 63 off the
    // height.
    EXPECT_EQ(landscape.screen().safeArea, (Rect{{141, 63}, {2532 - 282, 1170 - 63}}));
}

TEST(PageLayout, OddPagesStillMakeAScreenOfOnePixelAtLeast) {
    const struct {
        PageLayout page;
        Vector2Int size;
        Rect safeArea;
    } cases[] = {
        {{.cssSize = {0, 0}, .pixelRatio = 2}, {1, 1}, {{0, 0}, {1, 1}}},
        {{.cssSize = {100, 50}, .pixelRatio = std::nanf("")}, {1, 1}, {{0, 0}, {1, 1}}},
        {{.cssSize = {100.4f, 50}, .pixelRatio = 1.5f}, {151, 75}, {{0, 0}, {151, 75}}},
        // Insets wider than the page leave no safe area, rather than one turned inside out.
        {{.cssSize = {100, 50}, .pixelRatio = 1, .insetLeft = 80, .insetRight = 80},
         {100, 50},
         {{80, 0}, {0, 50}}},
    };
    // A ratio that is not a number falls back to one pixel, and sizes are rounded: 100.4 * 1.5 =
    // 150.6 gives 151.
    for (const auto& [page, size, safeArea] : cases) {
        const Screen screen = page.screen();
        EXPECT_EQ(screen.size, size) << page.cssSize.x << " by " << page.cssSize.y;
        EXPECT_EQ(screen.safeArea, safeArea) << page.cssSize.x << " by " << page.cssSize.y;
    }
}

TEST(PageLayout, AFingerLandsOnThePixelUnderIt) {
    EXPECT_EQ(kNotchedPhone.PixelAt({0, 0}), Vector2(0, 2532)) << "the page's top left";
    EXPECT_EQ(kNotchedPhone.PixelAt({195, 844}), Vector2(585, 0));
    // Halfway down, 422 * 3 = 1266, and 2532 - 1266 is 1266 again.
    EXPECT_EQ(kNotchedPhone.PixelAt({390, 422}), Vector2(1170, 1266));
}

TEST(PageKeys, KeysGoByTheirPlaceOnTheKeyboard) {
    EXPECT_EQ(KeyAtCode("KeyW"), Key::W);
    EXPECT_EQ(KeyAtCode("ArrowLeft"), Key::Left);
    EXPECT_EQ(KeyAtCode("Space"), Key::Space);
    // A code without a key gives no value, not some default key.
    EXPECT_EQ(KeyAtCode("KeyQ"), std::nullopt);
    EXPECT_EQ(KeyAtCode("keyw"), std::nullopt) << "the page's names are exact";
}

}  // namespace
}  // namespace engine
