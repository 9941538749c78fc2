/*
 * Sends touch events through a TestWorld's host and checks which interface object takes them and
 * how buttons, the joystick and the slider respond. Touch() steps the world after its event, so
 * each phase gets a frame of its own, and Tap() is built on it. NameAt() asks Touches::HitAt
 * directly, without sending anything. Each test gets a fresh fixture, so it may hide or destroy
 * parts of the scene.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Touches.h"
#include "engine/ui/paint/Placement.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using enum TouchEvent::Phase;

/// A level's interface on a screen of 540 by 960, with a button on a fish and a popup that is not shown.
class TouchesTest : public testing::Test {
protected:
    TouchesTest() {
        world.LoadScene(R"(
Eye: {components: {Camera: {}}}
Popup:
  active: false
  components: {Canvas: {sortingOrder: 5}, RectTransform: {}, CanvasGroup: {}, Image: {raycastTarget: true}}
UI:
  components: {Canvas: {}, RectTransform: {}}
  children:
    Stick: {extends: templates/ui/joystick}
    Volume: {extends: templates/ui/slider, components: {RectTransform: {position: [0, 400]}}}
    Health: {extends: templates/ui/bar, components: {RectTransform: {position: [0, -400]}}}
    Top: {components: {RectTransform: {anchor: top, position: [0, -100], size: [1080, 200]}, InterfaceCover: {}}}
    Hud:
      components: {RectTransform: {size: [300, 300]}, Canvas: {sortingOrder: 9}, CanvasGroup: {}, RectMask: {}}
      children:
        Play: {extends: templates/ui/button, components: {ButtonClickZoom: remove}}
Fish:
  position: [1, 2, 20]
  rotation: [0, 90, 0]
  scale: 0.01
  components: {Canvas: {space: world, facesCamera: true}, RectTransform: {size: [100, 100]}, Button: {}})");
        button().onClick.AddListener(button(), [this] { ++clicks; });
        Touches::current().onTap.AddListener(Touches::current(), [this](Vector2) { ++taps; });
    }

    void Touch(TouchEvent::Phase phase, Vector2 point, int finger = 0) {
        world.host.Send(TouchEvent{phase, finger, point});
        world.Step();
    }

    void Tap(Vector2 point) {
        Touch(Began, point);
        Touch(Ended, point);
    }

    static std::string NameAt(Vector2 point) {
        const Ref<Object> object = Touches::HitAt(point).object;
        return object ? object->name() : "";
    }

    Button& button() { return world.Get<Button>("UI/Hud/Play"); }
    Joystick& stick() { return world.Get<Joystick>("UI/Stick"); }

    const Vector2 center{270, 480};
    const Vector2 water{100, 100};
    TestWorld world;
    int clicks = 0;
    int taps = 0;
};

TEST_F(TouchesTest, OnlyATouchThatBeginsAndEndsOnAButtonClicksIt) {
    Tap(center);
    EXPECT_EQ(clicks, 1);

    // Each of these four touches breaks one condition of a click: it ends elsewhere, begins
    // elsewhere, is cancelled, or finds the button off by the time it ends. The count therefore
    // stays at 1.
    Touch(Began, center);
    EXPECT_FALSE(stick().isHeld());
    Touch(Ended, water);
    Touch(Began, water);
    Touch(Ended, center);
    Touch(Began, center);
    Touch(Cancelled, center);
    Touch(Began, center);
    button().setInteractable(false);
    Touch(Ended, center);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(NameAt(center), "Play") << "a button that is off still covers what is behind it";
}

TEST_F(TouchesTest, TheNearestThingThatCatchesTouchesTakesThem) {
    EXPECT_EQ(NameAt(ScreenPointOf(world.Get("UI/Health").transform())), "Stick");
    EXPECT_EQ(NameAt(center + Vector2(100, 0)), "Stick") << "the mask cuts the button";

    // The Popup's order of 5 beats the Hud although the Hud's canvas says 9, because the order of
    // a nested canvas counts only once it overrides sorting.
    world.Get("Popup").SetActive(true);
    Tap(center);
    EXPECT_EQ(clicks, 0);

    world.Get<Canvas>("UI/Hud").setOverrideSorting(true);
    Tap(center);
    EXPECT_EQ(clicks, 1);

    // Switching interactable off stops the click. Switching blocksRaycasts off lets the touch pass
    // to the Popup, and an alpha of 0 takes the Popup out of the way as well.
    world.Get<CanvasGroup>("UI/Hud").setInteractable(false);
    Tap(center);
    EXPECT_EQ(clicks, 1);
    world.Get<CanvasGroup>("UI/Hud").setBlocksRaycasts(false);
    EXPECT_EQ(NameAt(center), "Popup");
    world.Get<CanvasGroup>("Popup").setAlpha(0);
    EXPECT_EQ(NameAt(center), "Stick");
}

TEST_F(TouchesTest, AWorldCanvasIsTouchedWhereTheCameraShowsIt) {
    Transform& fish = world.Get("Fish").transform();
    const Vector2 point = ScreenPointOf(fish);
    EXPECT_NEAR(point.x, 346, 1);
    EXPECT_NEAR(point.y, 632, 1);

    // At equal sorting orders the stick wins over the fish, and order 1 puts the fish in front.
    EXPECT_EQ(NameAt(point), "Stick");
    world.Get<Canvas>("Fish").setSortingOrder(1);
    EXPECT_EQ(NameAt(point + Vector2(30, 30)), "Fish");
    EXPECT_EQ(NameAt(point + Vector2(45, 0)), "Stick");
    // This takes the fish from z 20 to z -20, so the point where the camera used to show it no
    // longer finds it.
    fish.setPosition(-fish.position());
    EXPECT_EQ(NameAt(point), "Stick");
}

TEST_F(TouchesTest, ATapIsShortAndStillWhateverItLandsOn) {
    Tap(center);
    Tap(water);
    EXPECT_EQ(taps, 2);

    // A finger that strays and comes back to its start makes no tap, so comparing only the two
    // ends would not do. The second touch stays still but lasts a second.
    Touch(Began, water);
    Touch(Moved, center);
    Touch(Ended, water);
    Touch(Began, water);
    world.Advance(1);
    Touch(Ended, water);
    EXPECT_EQ(taps, 2);
}

TEST_F(TouchesTest, AButtonMayDestroyItselfInItsClick) {
    button().onClick.AddListener(button(), [this] { DestroyNow(world.Get("UI/Hud")); });
    Tap(center);
    EXPECT_EQ(NameAt(center), "Stick");
}

TEST_F(TouchesTest, TheStickFloatsAfterOneFingerAndKnowsNothingOfTheKeys) {
    // The key and the second finger are there to be ignored: neither may change the tilt that the
    // first finger gives.
    world.host.Send(KeyEvent{Key::Up, true});
    Touch(Began, water);
    Touch(Moved, water + Vector2(25, 0));
    Touch(Began, water + 50.0f, 1);
    Touch(Ended, water + 50.0f, 1);
    EXPECT_NEAR(stick().horizontal(), 0.5f, 1e-3f);
    EXPECT_EQ(stick().vertical(), 0);

    // Past full tilt, which takes 50 pixels, the base trails the finger. At 300 the base has come
    // to 250, so going back to 200 puts the finger 50 to its left and reads -1.
    Touch(Moved, water + Vector2(300, 0));
    EXPECT_NEAR(stick().horizontal(), 1, 1e-3f);
    Touch(Moved, water + Vector2(200, 0));
    EXPECT_NEAR(stick().horizontal(), -1, 1e-3f);

    Touch(Ended, water);
    world.Advance(1);
    EXPECT_EQ(stick().direction(), Vector2(0, 0));
}

TEST_F(TouchesTest, TheStickIsDrawnClearOfTheBarsYetSteersFromTheFinger) {
    const Vector2 underTheBar{270, 940};
    Touch(Began, underTheBar);
    const Transform& base = world.Get("UI/Stick/Base").transform();
    // The cover at the top is 200 units high, which at two units to the pixel is 100 pixels,
    // leaving 960 - 100 = 860 for the stick. The finger at 940 is beyond that, yet the tilt starts
    // at zero because it is measured from where the finger began.
    EXPECT_LE(Placement::Of(base).Around(RectOf(base))->max().y, 860.01f);
    EXPECT_EQ(stick().direction(), Vector2(0));

    Touch(Moved, underTheBar + Vector2(25, 0));
    EXPECT_NEAR(stick().horizontal(), 0.5f, 1e-3f);
    EXPECT_EQ(stick().vertical(), 0);
    const Transform& knob = world.Get("UI/Stick/Base/Knob").transform();
    EXPECT_NEAR(ScreenPointOf(knob).x - ScreenPointOf(base).x, 25, 0.01f) << "the knob shows the tilt";
}

TEST_F(TouchesTest, TheStickLetsGoWhenTheGameLosesFocusOrHidesIt) {
    Touch(Began, water);
    world.host.Send(FocusEvent{false});
    world.Step();
    EXPECT_FALSE(stick().isHeld());

    Touch(Began, water);
    stick().object().SetActive(false);
    world.Step();
    EXPECT_FALSE(stick().isHeld());
    // activeSelf() reads the base's own flag, so the base has to be switched off itself and not
    // only through its hidden parent.
    EXPECT_FALSE(world.Get("UI/Stick/Base").activeSelf());
}

TEST_F(TouchesTest, ASliderFollowsTheFingerToItsEnds) {
    Slider& slider = world.Get<Slider>("UI/Volume");
    std::vector<float> values;
    slider.onValueChanged.AddListener(slider, [&](float value) { values.push_back(value); });
    Touch(Began, ScreenPointOf(slider.transform()));
    EXPECT_NEAR(ScreenPointOf(world.Get("UI/Volume/Track/Handle").transform()).x, 270, 0.1f);
    EXPECT_NEAR(world.Get<Image>("UI/Volume/Track/Fill").fillAmount(), 0.5f, 1e-3f);
    // The point lies to the left of the track and gives 0. Lifting the finger at {0, 0} and
    // setting NaN add no third value to the list.
    Touch(Moved, water);
    Touch(Ended, {0, 0});
    slider.setValue(std::nanf(""));
    EXPECT_THAT(values, testing::ElementsAre(testing::FloatNear(0.5f, 1e-3f), 0));
}

}  // namespace
}  // namespace engine
