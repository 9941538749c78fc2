/*
 * Checks that a rectangle's anchors, its anchored position in canvas units and its transform's
 * position in pixels stay in agreement, and that row and grid layouts place their children. The
 * rectangle tests share a canvas with a visible corner and a strip under an inactive parent. The
 * layout tests build their own worlds and compare local positions, measured from the parent's
 * centre.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Takes a Vector3 as well and drops its z. The tolerance is in the units of the value given,
// pixels or canvas units.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << fmt::format("it is at {:g}, {:g}", arg.x, arg.y);
    return glm::distance(Vector2(arg), Vector2(x, y)) < 0.01f;
}

/// The screen is 540 by 960, so a canvas unit is half a pixel.
class RectTransformTest : public testing::Test {
protected:
    RectTransformTest() {
        world.LoadScene(R"(
UI:
  components: {Canvas: {}, RectTransform: {}}
  children:
    Corner: {components: {RectTransform: {anchor: topRight, position: [-100, -60], size: [80, 40]}}}
    Hidden:
      active: false
      children:
        Strip: {components: {RectTransform: {anchor: bottomEdge, pivot: [0.5, 0], size: [-80, 200]}}})");
    }

    TestWorld world;
    RectTransform& corner() { return world.Get<RectTransform>("UI/Corner"); }
    RectTransform& strip() { return world.Get<RectTransform>("UI/Hidden/Strip"); }
};

TEST_F(RectTransformTest, AnchorsFollowAnyScreenEvenWhileInactive) {
    struct Case {
        Vector2Int screen;
        Vector2 corner;  // pixels
        float stripWidth;
    };
    // The corner is at 540 - 100 * 0.5 = 490 across. The strip stretches with the canvas and its
    // size is added to that width: 540 / 0.5 - 80 = 1000. At 1920 by 960 the height holds the
    // scale at 0.5, so the strip is 3840 - 80 = 3760 wide.
    for (const Case& c : {Case{{540, 960}, {490, 930}, 1000}, Case{{1080, 2520}, {980, 2460}, 1000},
                          Case{{1920, 960}, {1870, 930}, 3760}, Case{{1, 1}, {0.948f, 0.969f}, 1840}}) {
        world.host.Resize(c.screen);
        world.Step();
        EXPECT_THAT(corner().transform().position(), IsAt(c.corner.x, c.corner.y));
        EXPECT_THAT(ScreenPointOf(corner().transform()), IsAt(c.corner.x, c.corner.y));
        EXPECT_THAT(strip().rect().size, IsAt(c.stripWidth, 200));
    }
}

TEST_F(RectTransformTest, TheTransformAndTheRectangleAgreeAtOnce) {
    // No frame is stepped between these changes and their checks, so each side must follow the
    // other at once.
    corner().transform().setPosition({270, 480, 0});
    EXPECT_THAT(corner().anchoredPosition(), IsAt(-540, -960));

    corner().setAnchoredPosition({0, -20});
    EXPECT_THAT(corner().transform().localPosition(), IsAt(540, 940));

    // The anchored position of (0, -20) is kept and now counts from the bottom left, so the
    // rectangle itself moves.
    corner().SetAnchors({0, 0}, {0, 0});
    EXPECT_THAT(corner().transform().position(), IsAt(0, -10));

    TweenAnchoredPosition(corner(), corner(), {100, 100}, 0.2f);
    TweenSizeDelta(corner(), corner(), {10, 10}, 0.2f);
    world.Advance(0.3f);
    // The centre is at (50, 50) pixels, and half of the size of 10 units adds 2.5 pixels.
    EXPECT_THAT(LocalToScreen(corner().transform(), corner().rect().max()), IsAt(52.5f, 52.5f));
    EXPECT_THAT(ScreenToLocal(corner().transform(), {60, 50}), IsAt(20, 0));
}

TEST_F(RectTransformTest, ACopyKeepsItsAnchoredPositionAndAMovedOneItsPlace) {
    RectTransform& copy = Instantiate(corner(), strip().transform());
    // The strip's top right is at (1040, 200) units, so the same offset gives (940, 140), or (470,
    // 70) pixels.
    EXPECT_THAT(copy.transform().position(), IsAt(470, 70));

    RectTransform& moved = corner();
    moved.transform().SetParent(strip().transform());
    EXPECT_THAT(moved.transform().position(), IsAt(490, 930));
    // Staying at (980, 1860) units means a new offset from the strip's corner at (1040, 200).
    EXPECT_THAT(moved.anchoredPosition(), IsAt(-60, 1660));

    // The strip becomes 800 wide, which draws its right edge in by 100 units and the copy by 50
    // pixels.
    strip().setSizeDelta({-280, 200});
    EXPECT_THAT(copy.transform().position(), IsAt(420, 70));
}

TEST(Layout, ARowClosesUpAndMakesRoomForItsLabel) {
    TestWorld world;
    world.LoadScene(R"(
Row:
  components: {RectTransform: {size: [400, 100]}, RowLayout: {spacing: 10, align: left}}
  children:
    A: {components: {RectTransform: {size: [50, 50]}}}
    Label: {components: {RectTransform: {}, Text: ab}}
    B: {components: {RectTransform: {size: [20, 20], pivot: [0, 0]}}})");
    Transform& last = world.Get("Row/B").transform();
    Text& label = world.Get<Text>("Row/Label");
    // From the left edge at -200, A takes 50 and a gap 10, then come the label and another gap.
    // The pivot of B is its lower left, hence -10 for a height of 20.
    EXPECT_THAT(last.localPosition(), IsAt(-130 + label.extent().x, -10));

    world.Get("Row/A").SetActive(false);
    label.setText("");
    world.Step();
    // One gap in from the left edge: an inactive child takes up neither width nor a gap.
    EXPECT_THAT(last.localPosition(), IsAt(-190, -10));

    // The layout does not place its children again while nothing it depends on has changed.
    last.setLocalPosition({5, 5, 0});
    world.Step();
    EXPECT_THAT(last.localPosition(), IsAt(5, 5)) << "a shake must not be undone";
}

TEST(Layout, AGridFillsInReadingOrderAndFollowsTheSiblings) {
    TestWorld world;
    world.LoadScene(R"(
Grid:
  components:
    RectTransform: {size: [400, 400]}
    GridLayout: {columns: 2, cell: [100, 50], spacing: [20, 10], align: top}
  children:
    A: {components: {RectTransform: {}}}
    B: {components: {RectTransform: {}}}
    C: {components: {RectTransform: {}}})");
    Transform& third = world.Get("Grid/C").transform();
    // Two columns and their gap are 220 wide, so their centres are at -60 and 60. The first row is
    // at 200 - 25 = 175, and the next is 60 lower.
    EXPECT_THAT(third.localPosition(), IsAt(-60, 115));
    third.setSiblingIndex(1);
    world.Step();
    EXPECT_THAT(third.localPosition(), IsAt(60, 175));
}

}  // namespace
}  // namespace engine
