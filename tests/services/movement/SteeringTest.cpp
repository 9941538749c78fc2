/*
 * Drives the input handlers, the character movement and the walkable-node search through a test
 * world. Handler tests set a stick, a key or a finger, advance frames, and read either the signals
 * gathered as text or the current input. The walking test sends that input on through the camera's
 * orientation into position, facing and an animator value. The last test needs no input and asks
 * the grid for positions directly.
 */
#include "core/RegisterCore.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Walls.h"
#include "services/RegisterServices.h"
#include "services/movement/BFSNodeFinder.h"
#include "services/movement/CharacterControllerMovement.h"
#include "services/movement/SimpleJoystickDynamicHandler.h"
#include "support/ScriptedStick.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

class SteeringTest : public testing::Test {
protected:
    SteeringTest() { world.registry.Add<ScriptedStick>(); }

    /// Adds a handler whose signals `Frame` reports.
    template <class Handler = ScriptedStick>
    Handler& Listen(const std::string& component) {
        // The component string and the template argument must name the same handler, because the
        // reference is taken from the spawned object without a check. The callbacks append to one
        // shared string, so the order of signals within a frame is part of what is compared.
        Handler& handler = *world.Spawn("components: {" + component + "}").GetComponent<Handler>();
        handler.OnStartMove.On(handler, [this] { _heard += "start "; });
        handler.OnStopMove.On(handler, [this] { _heard += "stop"; });
        // Adding 0 turns a negative zero into a plain one, which would otherwise print as "-0" and
        // break the text comparison.
        handler.OnMove.On(
            handler, [this](Vector3 move) { _heard += fmt::format("{:g},{:g}", move.x + 0, move.z + 0); });
        return handler;
    }
    std::string Frame() {
        world.Step();
        // Hands over what was heard and empties the string, so each call reports one frame's
        // signals and leftovers can't leak into the next check.
        return std::exchange(_heard, "");
    }

    TestWorld world{RegisterCore, RegisterServices};

private:
    std::string _heard;
};

TEST_F(SteeringTest, StartsAtTheEdgeOfTheDeadZoneAndCarriesOnAfterEverySenderHasLetGo) {
    ScriptedStick& stick = Listen("ScriptedStick: {_sensitivity: 0.25}");
    // The dead zone compares the sum of both axes' sizes: 0.1 + 0.1 = 0.2 stays below 0.25, while
    // 0.125 + 0.125 reaches it exactly and counts as a move. The vector's length, about 0.18,
    // would not have been enough.
    stick.tilt = {0.1f, 0.1f};
    EXPECT_EQ(Frame(), "");
    stick.tilt = {0.125f, -0.125f};
    EXPECT_EQ(Frame(), "start 0.125,-0.125");

    // Two senders hold the handler off. Releasing one of them, or a sender that never held it,
    // changes nothing.
    stick.DisableHandle("popup");
    stick.DisableHandle("tutorial");
    stick.EnableHandle("popup");
    stick.EnableHandle("stranger");
    // Being held off is silent: there is no stop signal. That is why the release below carries on
    // with a move and no second "start".
    EXPECT_EQ(Frame(), "");
    stick.EnableHandle("tutorial");
    EXPECT_EQ(Frame(), "0.125,-0.125");
    stick.tilt = {};
    EXPECT_EQ(Frame(), "stop");
    EXPECT_EQ(Frame(), "");
}

TEST_F(SteeringTest, MaximizingStretchesTheLargerAxisToOneAndDropsADeadOne) {
    ScriptedStick& stick = Listen("ScriptedStick: {_sensitivity: 0.1, _maximizeMoveVector: true}");
    // Both axes are divided by the larger size, so 0.5 and 0.25 become 1 and 0.5. In the last case
    // 0.05 is under the sensitivity of 0.1 and is zeroed first; otherwise it would come out as
    // about 0.08. "start" appears once because the stick never returns to rest between cases.
    const std::pair<Vector2, const char*> cases[] = {
        {{0.5f, 0.25f}, "start 1,0.5"}, {{-0.3f, 0.3f}, "-1,1"}, {{0.05f, 0.6f}, "0,1"}};
    for (const auto& [tilt, expected] : cases) {
        stick.tilt = tilt;
        EXPECT_EQ(Frame(), expected);
    }
}

TEST_F(SteeringTest, TheKeyboardCanBeInvertedAndSwapped) {
    auto& keys =
        Listen<InputHandler>("KeyboardInputHandler: {_sensitivity: 0.1, _inverse: true, _inverseAxis: true}");
    world.host.Send(KeyEvent{Key::Right, true});
    world.Advance(1);
    // Right would be +1 on x. Swapping the axes moves it to z, and inverting makes it -1.
    EXPECT_EQ(keys.GetInput(), Vector3(0, 0, -1));
}

TEST_F(SteeringTest, TheKeysSteerWhileNoFingerHoldsTheStick) {
    world.LoadScene(R"(
Eye: {components: {Camera: {}}}
UI:
  components: {Canvas: {}, RectTransform: {}}
  children:
    Stick:
      extends: templates/ui/joystick
      components: {SimpleJoystickDynamicHandler: {_sensitivity: 0.1, _dynamicJoystick: ., _raycastTargetImage: .}}
)");
    auto& handler = world.Get<SimpleJoystickDynamicHandler>("UI/Stick");
    world.host.Send(KeyEvent{Key::Up, true});
    world.Advance(1);
    EXPECT_EQ(handler.GetInput(), Vector3(0, 0, 1));
    EXPECT_TRUE(handler.isMoving());

    // The Up key is still down here. A drag of 25 to the right gives 0.5 on x, and z must fall to
    // 0, so the finger replaces the keys and is not added to them.
    world.host.Send(TouchEvent{TouchEvent::Phase::Began, 0, {100, 100}});
    world.Step();
    world.host.Send(TouchEvent{TouchEvent::Phase::Moved, 0, {125, 100}});
    world.Step();
    EXPECT_LT(glm::distance(handler.GetInput(), Vector3(0.5f, 0, 0)), 1e-3f) << "the finger wins";

    // Both sources have to be released, or the held key would go on steering once the finger is
    // up.
    world.host.Send(TouchEvent{TouchEvent::Phase::Ended, 0, {125, 100}});
    world.host.Send(KeyEvent{Key::Up, false});
    world.Advance(1);
    EXPECT_EQ(handler.GetInput(), Vector3(0, 0, 0));
    EXPECT_FALSE(handler.isMoving());
}

TEST_F(SteeringTest, ACharacterWalksAwayFromTheCameraUntilDisabledAndAPushFades) {
    // Fixes the frame length that the push at the end is worked out from.
    world.frameTime = 0.02f;
    world.LoadScene(R"(
Camera: {rotation: [50, 90, 0], components: {Camera: {}, InjectStarter: {}, ScriptedStick: {_sensitivity: 0.1}}}
Floor: {layer: Wall, position: [0, -0.5, 0], components: {BoxCollider: {size: [40, 1, 40]}}}
Walker:
  layer: Player
  position: [0, 1.02, 0]
  components:
    CharacterController: {}
    CharacterControllerMovement:
      {_characterController: ., _rotationModel: ., _speed: 3, _angularSpeed: 10, _forceSpeed: 5}
    Animator: {controller: animators/fish}
    AnimatorLinker: {}
    AnimationApplier: {_animation: Speed, _linker: .}
    MovementAnimationModule: {_animationApplier: ., _characterMovement: ., _maxSpeed: 4}
)");
    auto& walker = world.Get<CharacterControllerMovement>("Walker");
    auto& stick = world.Get<ScriptedStick>("Camera");
    walker.SetHandler(stick);
    stick.tilt = {0, 1};
    world.Advance(1);
    // The camera is turned 90 degrees, so pushing the stick forward means walking along +x: speed
    // 3 for one second gives 3 units. Its downward pitch of 50 must not slow the walker or press
    // it into the floor.
    EXPECT_LT(glm::distance(walker.transform().position(), Vector3(3, 1, 0)), 0.1f);
    EXPECT_LT(Angle(walker.transform().forward(), kRight), 1);
    EXPECT_TRUE(walker.isMoving());
    // The speed of 3 over _maxSpeed 4 gives 0.75.
    EXPECT_EQ(world.Get<Animator>("Walker").GetFloat("Speed"), 0.75f);

    walker.DisableHandle("cutscene");
    world.Step(2);
    EXPECT_FALSE(walker.isMoving());
    EXPECT_EQ(world.Get<Animator>("Walker").GetFloat("Speed"), 0);

    walker.EnableHandle("cutscene");
    stick.tilt = {};
    walker.AddForce({0, 0, 10});
    world.Step(2);
    // The first frame moves 10 * 0.02 = 0.2. The force then loses 5 * 0.02, a tenth of itself, so
    // the second frame moves 9 * 0.02 = 0.18.
    EXPECT_NEAR(walker.transform().position().z, 0.2f + 0.18f, 0.005f);
}

TEST_F(SteeringTest, APositionSnapsToTheNearestWalkableNodeOrStaysWhenThereIsNone) {
    const auto snap = [](Vector3 position) { return BFSNodeFinder(position).GetNearestWalkableNode(); };
    EXPECT_EQ(snap({1, 2, 3}), Vector3(1, 2, 3)) << "no grid";

    world.LoadScene(
        "Ground: {position: [0, 1, 0], components: {NavigationGrid: {size: [20, 20]}, Walls: {}}}");
    world.Get<Walls>("Ground").AddStretch({0, -20}, {0, 20}, 4);
    // Nodes sit at the centres of half-unit cells, so 5.1 goes to 5.25. The height comes from the
    // ground at 1, not from the position asked for.
    EXPECT_LT(glm::distance(snap({5.1f, 0, 5.1f}), Vector3(5.25f, 1, 5.25f)), 1e-4f);
    // The stretch covers x from -2 to 2, so -1 lies inside it. The answer is -2.75 and not -2.25,
    // since the cell right beside the wall is not walkable either.
    EXPECT_LT(glm::distance(snap({-1, 0, 0.1f}), Vector3(-2.75f, 1, 0.25f)), 1e-4f);

    // The pillar covers the whole 20 by 20 grid. With nothing walkable left the position comes
    // back untouched, including its own height of 2.
    world.Get<Walls>("Ground").AddPillar({0, 0}, 30);
    EXPECT_EQ(snap({1, 2, 3}), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace minnow
