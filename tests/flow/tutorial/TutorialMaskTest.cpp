/*
 * Takes a TutorialMask through show, delay, tap, fade and hide in a small scene built on the
 * shipped mask template. The fixture loads that scene and counts onHide, and the tests move time
 * by hand. Their checks sit just before and just after a moment when something is due, so a change
 * to the mask's timing shows up here.
 */
#include "app/GameRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/tutorial/TutorialMask.h"
#include "services/pause/PauseManager.h"
#include "support/Finger.h"

namespace minnow {
namespace {

class Mask : public testing::Test {
protected:
    Mask() { Load(); }

    // Both strings are pasted into the scene: `systems` beside the SceneModulesContainer,
    // `options` as further fields of the mask. A second Load brings a new mask, hence the new
    // subscription, while `hides` keeps its count.
    void Load(const std::string& systems = "PauseManager: {}", const std::string& options = "") {
        world.LoadScene(fmt::format(R"(
Systems: {{components: {{SceneModulesContainer: {{}}, {}}}}}
Extra: {{active: false}}
Mask:
  extends: templates/tutorial/mask
  components:
    TutorialMask: {{_label: ./Headline/Label, _externalMask: Extra, {}}}
)",
                                    systems, options));
        mask().onHide.On(&mask(), [this] { ++hides; });
    }

    TutorialMask& mask() const { return world.Get<TutorialMask>("Mask"); }
    bool isShown() const { return world.Get("Mask").activeSelf(); }
    bool isPaused() const { return world.First<PauseManager>().pauseBlocker.isBlocked(); }
    void TapScreen() { Tap(world, Vector2(100, 100)); }

    TestWorld world{GameRegistry()};
    int hides = 0;
};

TEST_F(Mask, PausesAfterItsDelayAndLetsGoAtTheFirstTap) {
    int starts = 0;
    mask().ShowMask(1, [&] { ++starts; });
    // A tap during the delay must not use up the show: nothing at 0.8 seconds, shown and paused at
    // 1.1.
    TapScreen();
    world.Advance(0.8f);
    EXPECT_FALSE(isShown() || isPaused() || starts > 0);

    world.Advance(0.3f);
    EXPECT_TRUE(isShown() && isPaused() && world.Get("Extra").activeSelf());
    EXPECT_EQ(starts, 1);

    // It is still fading in.
    TapScreen();
    // The pause ends with the tap itself, while onHide waits for the fade, between 0.2 and 0.35
    // seconds later. The second tap must not start that fade afresh.
    EXPECT_FALSE(isPaused());
    world.Advance(0.2f);
    TapScreen();
    EXPECT_EQ(hides, 0);
    world.Advance(0.15f);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(isShown() || world.Get("Extra").activeSelf());
}

TEST_F(Mask, HidingCancelsAShowThatIsStillToCome) {
    mask().ShowMask(1);
    world.Advance(0.5f);
    mask().HideMask();
    world.Advance(2);
    EXPECT_FALSE(isShown() || isPaused());
}

TEST_F(Mask, HidingOrDestroyingItReleasesThePauseAndTheTap) {
    mask().ShowMask();
    world.Advance(1);
    mask().HideMask();
    EXPECT_FALSE(isPaused());
    world.Advance(1);
    TapScreen();
    world.Advance(1);
    // The late tap must not count as a second hide.
    EXPECT_EQ(hides, 1);

    mask().ShowMask();
    world.Advance(1);
    DestroyNow(world.Get("Mask"));
    EXPECT_FALSE(isPaused());
    // Nothing is left to check but that this tap does not reach the destroyed mask.
    TapScreen();
}

TEST_F(Mask, AShowOvertakesAHide) {
    mask().HideMask();
    mask().ShowMask();
    world.Advance(1);
    EXPECT_TRUE(isShown());
    EXPECT_EQ(world.Get<CanvasGroup>("Mask").alpha(), 1);
}

TEST_F(Mask, CanIgnoreTapsAndNeedsNoPauseManager) {
    Load("", "_skipOnTap: false");
    mask().ShowMask();
    world.Advance(1);
    TapScreen();
    // Here the argument is a delay before the fade: fully opaque at 0.9 seconds, gone by 1.5.
    mask().HideMask(1);
    world.Advance(0.9f);
    EXPECT_EQ(world.Get<CanvasGroup>("Mask").alpha(), 1);
    world.Advance(0.6f);
    EXPECT_FALSE(isShown());
}

}  // namespace
}  // namespace minnow
