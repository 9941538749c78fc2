#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

/// A popup that needs the whole design, and bars over the play that need less height, with a counter in a
/// canvas of its own inside them.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() {
        world.LoadScene(R"(
Popup:
  components: {Canvas: {}, RectTransform: {}}
  children:
    Corner: {components: {RectTransform: {anchor: topRight, position: [-100, -60], size: [80, 40]}}}
Bars:
  components: {Canvas: {fitHeight: 1280}, RectTransform: {}}
  children:
    Corner: {components: {RectTransform: {anchor: topRight, position: [-100, -60], size: [80, 40]}}}
    Counter:
      components: {Canvas: {sortingOrder: 3, overrideSorting: true}, RectTransform: {anchor: topLeft, position: [100, -60]}})");
    }

    float ScaleOf(const char* path) { return world.Get<Canvas>(path).screenScale(); }
    Vector2 CornerOf(const char* canvas) {
        return ScreenPointOf(world.Get<RectTransform>(fmt::format("{}/Corner", canvas)).transform());
    }

    TestWorld world;
};

TEST_F(CanvasTest, BarsThatNeedLessHeightStayLargeOnlyOnAScreenOnItsSide) {
    struct Case {
        Vector2Int screen;
        float popup, bars;  // pixels to a unit
    };
    for (const Case& c : {Case{{540, 960}, 0.5f, 0.5f}, Case{{1080, 2520}, 1, 1},
                          Case{{1688, 780}, 0.40625f, 0.609375f}, Case{{1024, 1024}, 0.5333f, 0.8f}}) {
        SCOPED_TRACE(fmt::format("{}x{}", c.screen.x, c.screen.y));
        world.host.Resize(c.screen);
        world.Step();
        EXPECT_NEAR(ScaleOf("Popup"), c.popup, 1e-3f);
        EXPECT_NEAR(ScaleOf("Bars"), c.bars, 1e-3f);
        // A canvas inside another takes its root's scale, and what it holds is placed by it.
        EXPECT_NEAR(ScaleOf("Bars/Counter"), c.bars, 1e-3f);
        const Vector2 screen(c.screen);
        EXPECT_NEAR(CornerOf("Popup").x, screen.x - 100 * c.popup, 0.01f);
        EXPECT_NEAR(CornerOf("Bars").x, screen.x - 100 * c.bars, 0.01f);
        EXPECT_NEAR(CornerOf("Bars").y, screen.y - 60 * c.bars, 0.01f);
        EXPECT_NEAR(world.Get<RectTransform>("Bars").rect().size.y, screen.y / c.bars, 0.1f);
    }
}

}  // namespace
}  // namespace engine
