/*
 * Runs the animated hand pointers on a small UI tree and samples them at chosen moments. Load
 * builds the pointer with half-second phases, and the tests then advance time and compare the
 * hand's squash, the ring's alpha or the pointer's position with the phase that should be playing.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/ServicesWorld.h"

namespace minnow {
namespace {

class Hand : public testing::Test {
protected:
    /// A pointer that waits, presses and lets go for half a second each.
    void Load(const std::string& pointer, const std::string& moreFields) {
        // Doubled braces come out as single ones; the two plain pairs take the component name and
        // its extra fields.
        world.LoadScene(fmt::format(R"(
Pointer:
  components:
    RectTransform: {{}}
    CanvasGroup: {{}}
    {}: {{_hand: ./Hand, _circle: ./Ring, _circleCanvasGroup: ./Ring,
      _clickDelay: 0.5, _clickDuration: 0.5, _repelDuration: 0.5, {}}}
  children:
    Hand: {{components: {{RectTransform: {{}}}}}}
    Ring: {{components: {{RectTransform: {{}}, CanvasGroup: {{alpha: 0}}}}}}
)",
                                    pointer, moreFields));
    }

    float squash() const { return world.Get("Pointer/Hand").transform().localScale().y; }
    float ringAlpha() const { return world.Get<CanvasGroup>("Pointer/Ring").alpha(); }

    ServicesWorld world;
};

TEST_F(Hand, TapsOverAndOverAndRestsWhenSwitchedOff) {
    Load("HandPointer", "_startClickingOnStart: true");
    for (int tap = 0; tap < 3; ++tap) {
        // A tap lasts 1.5 seconds: wait, press, let go. After 1 second the press is complete, and
        // half a second later the hand is back at rest. Frames don't land exactly on those
        // moments, hence the tolerances.
        world.Advance(1);
        EXPECT_NEAR(squash(), 0.8f, 0.01f);
        EXPECT_NEAR(ringAlpha(), 1, 0.02f);
        world.Advance(0.5f);
        EXPECT_NEAR(squash(), 1, 0.01f);
        EXPECT_NEAR(ringAlpha(), 0, 0.02f);
    }
    world.Advance(1.1f);
    // 1.1 seconds in, the hand is a fifth of the way through letting go. Switching off must put
    // back the exact resting values and not freeze it there.
    world.Get("Pointer").SetActive(false);
    world.Advance(0.1f);
    EXPECT_EQ(squash(), 1);
    EXPECT_EQ(ringAlpha(), 0);
    EXPECT_EQ(world.Get<RectTransform>("Pointer/Hand").anchoredPosition(), Vector2(0));
}

TEST_F(Hand, SwipesPressedAndComesBackLifted) {
    Load("HandPointerSlider",
         "_startSlidingOnStart: true, _startLocalPos: [10, 0, 0], "
         "_endLocalPos: [110, 0, 0], _moveDuration: 1, _moveBackDuration: 1");
    const Transform& pointer = world.Get("Pointer").transform();
    for (int swipe = 0; swipe < 2; ++swipe) {
        // Waiting and pressing take 1 second, so half of the one-second move is done: 10 + 100 / 2
        // = 60.
        world.Advance(1.5f);
        EXPECT_NEAR(pointer.localPosition().x, 60, 3);
        EXPECT_FLOAT_EQ(squash(), 0.8f);
        // At 3.25 seconds the swipe ended at 2 and the hand was lifted by 2.5. Three quarters of
        // the way back leaves 110 - 75 = 35.
        world.Advance(1.75f);
        EXPECT_NEAR(pointer.localPosition().x, 35, 3);
        EXPECT_FLOAT_EQ(squash(), 1);
        // Completes the 3.5 second cycle so that the next pass samples the same phases.
        world.Advance(0.25f);
    }
}

}  // namespace
}  // namespace minnow
