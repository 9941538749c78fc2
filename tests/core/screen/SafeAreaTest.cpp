/*
 * Checks that the adapter turns the host's safe area from pixels into anchors, which are fractions
 * of the screen, and that it does so again when the screen changes.
 */
#include "core/RegisterCore.h"
#include "core/screen/ScreenSafeAreaCanvasAdapter.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

TEST(ScreenSafeAreaCanvasAdapter, AnchorsThePanelInsideAndTheFillerAbove) {
    for (const bool applyBottom : {true, false}) {
        TestWorld world{RegisterCore};
        world.host.Resize({1000, 2000});
        // The area starts at y = 250 and is 1250 high, so it ends at 1500. Of 2000 pixels that is
        // 0.125 to 0.75. Without the bottom edge the panel reaches down to 0.
        world.host.setSafeArea({{0, 250}, {1000, 1250}});
        world.LoadScene(fmt::format(R"(
Safe: {{components: {{RectTransform: {{}}}}}}
Notch:
  components:
    RectTransform: {{}}
    ScreenSafeAreaCanvasAdapter: {{safePanel: Safe, unsafeAreaFillingOutImage: ., _applyBottomY: {}}})",
                                    applyBottom));
        world.Step();
        EXPECT_EQ(world.Get<RectTransform>("Safe").anchorMin(), Vector2(0, applyBottom ? 0.125f : 0));
        EXPECT_EQ(world.Get<RectTransform>("Safe").anchorMax(), Vector2(1, 0.75f));
        EXPECT_EQ(world.Get<RectTransform>("Notch").anchorMin(), Vector2(0, applyBottom ? 0.75f : 0));
    }
}

TEST(ScreenSafeAreaCanvasAdapter, FollowsTheSafeAreaWhenThePhoneTurns) {
    TestWorld world{RegisterCore};
    world.host.Resize({1000, 2000});
    world.LoadScene(R"(
Safe: {components: {RectTransform: {}}}
Adapter: {components: {ScreenSafeAreaCanvasAdapter: {safePanel: Safe}}})");
    world.Step();
    world.host.Resize({2000, 1000});
    // Only the host changes here, not the scene. The edges are 200 / 2000 = 0.1 and (200 + 1600) /
    // 2000 = 0.9.
    world.host.setSafeArea({{200, 0}, {1600, 1000}});
    world.Step();
    EXPECT_EQ(world.Get<RectTransform>("Safe").anchorMin(), Vector2(0.1f, 0));
    EXPECT_EQ(world.Get<RectTransform>("Safe").anchorMax(), Vector2(0.9f, 1));
}

}  // namespace
}  // namespace minnow
