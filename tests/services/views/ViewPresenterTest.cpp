/*
 * Checks presenters that show and hide the views beside or below them on behalf of senders. Tests
 * load a small scene, call Show or Hide with a sender, advance time, and look at start times,
 * finished callbacks or the properties the views animate. The camera tests follow the game's pause
 * as well, which a camera view holds during its shot. The fixture's counter is shared by the
 * callbacks of a test, so a check of it covers all the calls made so far.
 */
#include "engine/camera/Camera.h"
#include "engine/graphics/shapes/Disc.h"
#include "engine/graphics/shapes/Line.h"
#include "engine/graphics/shapes/Quad.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "services/ServicesWorld.h"
#include "services/pause/PauseManager.h"
#include "services/views/ViewPresenter.h"

namespace minnow {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

/// Notes when each of its shows starts to play.
class TimedView final : public IView {
public:
    Tween Show() override {
        // The time is noted when the tween starts and not when Show is called, so delays put
        // before it by the presenter are included.
        return TweenWait(this, 0.35f).OnStart([this] {
            shownAt.push_back(static_cast<float>(Time::time()));
        });
    }
    Tween Hide() override { return TweenWait(this, 0.35f); }

    std::vector<float> shownAt;
};

class Views : public testing::Test {
protected:
    // The type must be known before a scene that names it is loaded.
    Views() { world.registry.Add<TimedView>(); }

    ViewPresenter& presenter(const char* path = "View") const { return world.Get<ViewPresenter>(path); }
    const std::vector<float>& shownAt(const char* path) const { return world.Get<TimedView>(path).shownAt; }

    ServicesWorld world;
    int completions = 0;
    // One callback serves several calls, so a total that is too high reveals a request that should
    // have been dropped.
    const TweenCallback count = [this] { ++completions; };
};

TEST_F(Views, StayShownWhileAnySenderWantsThem) {
    world.LoadScene(R"(
View:
  components:
    ViewPresenter: {_hideAtStart: true, _hideAtStartHidden: true, _showDelay: 0.5, _linkedViews: [Linked]}
    TimedView: {}
Linked: {components: {ViewPresenter: {_hideAtStart: true}}}
)");
    presenter().showBlocker.Add("death");
    // Blocked, so it neither shows the view nor calls back, not even after the blocker is removed.
    presenter().Show("refused", count);
    presenter().showBlocker.Remove("death");
    presenter().Show("first", count);
    presenter().Show("second", count);
    world.Advance(1);
    // Two senders ask for the same show. It plays once, after its delay of 0.5, and one completion
    // is counted.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(shownAt("View"), ElementsAre(FloatNear(0.5f, 0.04f)));

    presenter().Hide("second");
    // "first" still wants the view. The linked presenter was never asked directly and follows this
    // one in both directions.
    EXPECT_TRUE(presenter().showed() && presenter("Linked").showed());
    presenter().Hide("first");
    EXPECT_FALSE(presenter().showed() || presenter("Linked").showed());
}

TEST_F(Views, CallBackOnlyWhenDoneAndOnlyToALivingSender) {
    world.LoadScene("View: {components: {ViewPresenter: {_hideDelay: 2}, TimedView: {}}}\nGate: {}");
    presenter().Hide("a", count);
    // The callback comes at the 2 second delay. The view's own 0.35 second hide isn't added on
    // top, or the count would still be 0 at 2.1.
    world.Advance(1.9f);
    EXPECT_EQ(completions, 0);
    world.Advance(0.2f);
    EXPECT_EQ(completions, 1);

    // This show is overtaken by the Hide that follows, so its callback must not arrive.
    presenter().Show("a", count);
    presenter().Hide("a");
    presenter().Show(world.Get("Gate"), count);
    // The sender dies before its show completes, and its callback goes with it. Three seconds
    // would be enough for a stray one to appear.
    DestroyNow(world.Get("Gate"));
    world.Advance(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Views, InASequenceStartOneAfterAnother) {
    world.LoadScene(R"(
View:
  components: {SequenceViewPresenter: {_hideAtStart: true, _hideAtStartHidden: true}}
  children:
    A: {components: {TimedView: {}, ViewDelay: {_showDelay: 0.2}}}
    B: {components: {TimedView: {}}}
    C: {active: false, components: {TimedView: {}, ViewDelay: {_showDelay: 0.5}}}
)");
    presenter().Show("a");
    world.Advance(1);
    EXPECT_THAT(shownAt("View/A"), ElementsAre(FloatNear(0.2f, 0.04f)));
    // B has no delay, so it starts together with A and doesn't wait for A's 0.35 seconds to pass.
    EXPECT_EQ(shownAt("View/B"), shownAt("View/A"));
    // Delays add up from start to start: 0.2 + 0.5 = 0.7. C takes part although the scene leaves
    // it inactive.
    EXPECT_THAT(shownAt("View/C"), ElementsAre(FloatNear(0.7f, 0.04f)));
}

TEST_F(Views, OfEveryKindReachBothOfTheirEnds) {
    world.LoadScene(R"(
View:
  components:
    ViewPresenter: {_hideAtStart: true}
    CanvasGroup: {}
    AlphaView: {_canvasGroup: .}
    SphereCollider: {}
    ColliderView: {_collider: ., _showDelay: 0.2}
    ZoomView: {_targetCurrentTransform: true, _duration: 0.2}
    RotateView: {_target: ., _customAxis: true, _startRotation: [0, 10, 0], _endRotation: [0, 90, 0]}
    Disc: {}
    DiscThicknessView: {_shape: ., _targetThickness: 0.3}
    DiscGradientView:
      {_shape: ., _changeOuter: true, _outer: [000000, FFFFFF], _differentOuterHideGradient: true,
       _outerHide: [FF0000, FFFFFF]}
    Line: {}
    LineSpacingView: {_shape: ., _targetSpacing: 0.25}
    Quad: {}
    QuadDeformView: {_shape: ., _changeY: true, _yMoveRange: [1, 2]}
    ShapeColorView: {_shape: .#Quad, _startColor: 0000FF, _endColor: 00FF00}
)");
    const Object& view = world.Get("View");
    // Hiding comes first to check the starting state, and again at the end to check the way back
    // from shown.
    for (const bool shown : {false, true, false}) {
        SCOPED_TRACE(shown);
        shown ? presenter().Show("a") : presenter().Hide("a");
        // Longer than the delay and durations of 0.2 set in the scene, so the values compared are
        // end values.
        world.Advance(0.5f);
        EXPECT_EQ(view.GetComponent<CanvasGroup>()->alpha(), shown ? 1 : 0);
        EXPECT_EQ(view.GetComponent<Collider>()->enabled(), shown);
        EXPECT_EQ(view.transform().localScale(), Vector3(shown ? 1 : 0));
        EXPECT_NEAR(view.transform().localEulerAngles().y, shown ? 90 : 10, 0.01);
        EXPECT_EQ(view.GetComponent<Disc>()->thickness(), shown ? 0.3f : 0);
        // A separate hide gradient is switched on, so hiding ends at its first colour, red, and
        // not at the black of the show gradient.
        EXPECT_EQ(view.GetComponent<Disc>()->outerColor(), Color::Hex(shown ? 0xFFFFFF : 0xFF0000));
        // Hidden means the wider spacing here: the view runs from 1 down to its target of 0.25.
        EXPECT_EQ(view.GetComponent<Line>()->dashSpacing(), shown ? 0.25f : 1);
        EXPECT_EQ(view.GetComponent<Quad>()->a.y, shown ? 2 : 1);
        EXPECT_EQ(view.GetComponent<Quad>()->color(), Color::Hex(shown ? 0x00FF00 : 0x0000FF));
    }
}

TEST_F(Views, ACameraShotGivesBackThePauseAndTheViewHoweverItEnds) {
    // The endings look up their objects when they are called, so they act on the scene loaded for
    // that pass.
    const std::map<std::string, std::function<void()>> endings{
        {"played out", [this] { world.Advance(1); }},
        {"cut short", [this] { presenter().Show("gate"); }},
        {"destroyed", [this] { DestroyNow(world.Get("View")); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        world.LoadScene(R"(
Services: {components: {PauseManager: {}}}
Shot: {active: false}
View:
  components:
    ViewPresenter: {}
    EventCameraView:
      {_seftTarget: false, _target: Shot, _showDelay: 0.5, _hideDelay: 1, _pause: true, _triggerOnHide: true}
)");
        const Blocker& pause = world.First<PauseManager>().pauseBlocker;
        const Object& shot = world.Get("Shot");
        presenter().Hide("gate");
        world.Advance(0.4f);
        // At 0.4 seconds the show delay of 0.5 is still running, so neither the shot nor the pause
        // has begun.
        EXPECT_FALSE(pause.isBlocked() || shot.activeSelf());
        world.Advance(0.2f);
        EXPECT_TRUE(pause.isBlocked() && shot.activeSelf());
        // "played out" goes on to 1.6 seconds, past 0.5 + 1. The other two end the shot early, at
        // 0.6, and are checked without another frame. Just View is destroyed, so the references to
        // the pause and the shot stay valid.
        end();
        EXPECT_FALSE(pause.isBlocked() || shot.activeSelf());
    }
}

TEST_F(Views, PlayResumesOnlyOnceTheCameraIsBackOnThePlayer) {
    world.LoadScene(R"(
Services: {components: {PauseManager: {}}}
Eye: {components: {Camera: {}}}
Player:
  position: [0, 1, 0]
  components: {VirtualCamera: {follow: ., blendDuration: 0.7}}
Gate:
  position: [0, 1, 30]
  children:
    Shot: {active: false, components: {VirtualCamera: {priority: 10, follow: .., blendDuration: 0.5}}}
View:
  components:
    ViewPresenter: {}
    EventCameraView: {_seftTarget: false, _target: Gate/Shot, _hideDelay: 1.5, _pause: true, _triggerOnHide: true}
)");
    const Blocker& pause = world.First<PauseManager>().pauseBlocker;
    // Viewport coordinates run from 0 to 1, and a tenth is kept free at each edge so that a player
    // barely in the picture doesn't count.
    const auto playerInView = [&] {
        const Vector3 seen = Camera::main()->WorldToViewportPoint(world.Get("Player").transform().position());
        return seen.x > 0.1f && seen.x < 0.9f && seen.y > 0.1f && seen.y < 0.9f;
    };
    presenter().Hide("gate");
    world.Advance(1);
    EXPECT_TRUE(pause.isBlocked());
    // The shot follows the gate, 30 units from the player, and its 0.5 second blend is over.
    EXPECT_FALSE(playerInView());

    // At 1.6 seconds the hold of 1.5 is over and the shot is off, but the 0.7 second blend to the
    // player's camera has just begun.
    world.Advance(0.6f);
    EXPECT_FALSE(world.Get("Gate/Shot").activeSelf());
    EXPECT_TRUE(pause.isBlocked()) << "the camera is still on its way back";
    // The blend should end near 1.5 + 0.7 = 2.2 seconds, well inside the second allowed from 1.6.
    EXPECT_TRUE(world.AdvanceUntil([&] { return !pause.isBlocked(); }, 1));
    EXPECT_TRUE(playerInView());
}

}  // namespace
}  // namespace minnow
