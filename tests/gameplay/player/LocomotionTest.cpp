/*
 * Tests how the swimmer answers the stick: speeding up, cruising, turning, gliding to rest and
 * standing still while blocked. A small scene is built around the shipped player template, with a
 * scripted stick in place of real input, and motion is judged from the change of position between
 * frames. Overrides passed to the loader switch off whatever would blur the figure being checked,
 * such as the acceleration time.
 */
#include "core/RegisterCore.h"
#include "gameplay/RegisterGameplay.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "gameplay/player/locomotion/WalkerRotateModel.h"
#include "services/RegisterServices.h"
#include "services/levelled/UpgradesController.h"
#include "support/ScriptedStick.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

class LocomotionTest : public testing::Test {
protected:
    /// The shipped swimmer, with overrides and other objects.
    void Load(const std::string& components = "", const std::string& others = "") {
        world.LoadScene(R"(
Systems:
  components:
    SceneModulesContainer: {}
    InjectStarter: {}
    ScriptedStick: {_sensitivity: 0.1}
    InputSystem: {_handler: .}
    InstanceInstaller: {_instances: [.#InputSystem]}
Player: {extends: templates/player/swimmer, components: {)" +
                        components + "}}\n" + others);
        // Two frames let the scene start up before a test touches it.
        world.Step(2);
    }

    // The stick's type has to be registered before a scene that names it is loaded, which the
    // tests do in their bodies.
    void SetUp() override { world.registry.Add<ScriptedStick>(); }
    // The tilt stays until it is changed, so a single call holds the stick for as long as time is
    // advanced.
    void Push(Vector2 tilt) { world.First<ScriptedStick>().tilt = tilt; }
    WalkerMovement& movement() { return world.Get<WalkerMovement>("Player"); }
    Vector3 position() { return movement().transform().position(); }
    /// Runs a frame and gives the velocity that was seen in it.
    Vector3 Frame() {
        const Vector3 before = position();
        world.Step();
        return (position() - before) / world.frameTime;
    }

    TestWorld world{RegisterCore, RegisterServices, RegisterGameplay};
};

TEST_F(LocomotionTest, TheFishAnswersAtOnceCruisesEvenlyAndGlidesToRestAtAnyFrameRate) {
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(rate);
        // Set before loading, so the whole run uses this rate and the same limits have to hold at
        // 30, 60 and 144 frames per second.
        world.frameTime = 1 / rate;
        Load();
        const float cruise = movement().speed().Value();
        Push({1, 0});
        world.Step(2);
        // Two frames after the push the model has already turned by more than 5 degrees.
        EXPECT_GT(movement().rotateModel().model().eulerAngles().y, 5);
        world.Advance(0.15f);
        EXPECT_GT(Frame().x, cruise / 2);

        world.Advance(1);
        // Checks 50 frames one by one, as an average would hide jitter from frame to frame.
        for (int frame = 0; frame < 50; ++frame) {
            ASSERT_LT(glm::distance(Frame(), kRight * cruise), 0.02f);
        }
        const Vector3 released = position();
        Push({});
        world.Advance(1.5f);
        EXPECT_LT(glm::length(Frame()), 0.01f);
        // The glide may be between 0.4 and 1.6 units long at any of the rates.
        EXPECT_NEAR(glm::distance(position(), released), 1, 0.6f);
    }
}

TEST_F(LocomotionTest, SpeedFollowsTiltBonusesUpToTheLimitAndTurns) {
    Load("PlayerMovementAcceleration: {_rotateSlowCoefficient: 0.5, _accelerationDuration: 0}");
    // The bonus of 30 lifts the speed well past the limit, so the limit of 10 decides: half a tilt
    // gives 5.
    movement().speed().AddModifier("level", FloatModifier(30, NumericAction::Add));
    Push({0, 0.5f});
    world.Advance(1);
    EXPECT_NEAR(movement().actualSpeed(), 5, 0.01f);

    // With no turning speed the model keeps facing forward, so the angle to the stick stays as it
    // is set below.
    movement().rotateModel().angularSpeed.SetStartValue(0);
    // 2 degrees do not count as turning and leave the full 10. At 10 degrees to either side the
    // ratio is 1 or -1, and the coefficient of 0.5 halves the speed to 5.
    for (const auto& [degrees, ratio, speed] :
         {std::tuple(2.0f, 0, 10.0f), {10.0f, 1, 5.0f}, {-10.0f, -1, 5.0f}}) {
        Push({std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))});
        world.Advance(1.5f);
        EXPECT_EQ(movement().rotateModel().GetRotateRatio(), ratio);
        EXPECT_NEAR(movement().actualSpeed(), speed, 0.01f);
    }
}

TEST_F(LocomotionTest, APermanentUpgradeAddsItsPresentValueOnce) {
    world.AddAsset("data/fins",
                   "{class: Upgrade, id: fins, maxLevel: 3, valueConfig: "
                   "{formula: Plus, start: 1, step: 2}}");
    Load("MovementSpeedUpgradeModifier: {_movement: ., _upgrade: data/fins}",
         "Upgrades: {components: {UpgradesController: {_collection: {class: UpgradesCollection, _upgrades: "
         "[data/fins]}}}}");
    const ModifiedValue<float>& speed = movement().speed();
    EXPECT_EQ(speed.Value(), speed.startValue() + 1);
    UpgradesController::instance()->GetModel("fins").LevelUp();
    // Level 2 is worth 1 + 2 = 3 and replaces the earlier 1. Stacking the two would give 4.
    EXPECT_EQ(speed.Value(), speed.startValue() + 3);
}

TEST_F(LocomotionTest, TheFishNeitherMovesNorTurnsUntilTheLastSenderLetsGo) {
    Load();
    Push({0, 1});
    world.Advance(0.5f);
    movement().blocker().Add("pause");
    movement().blocker().Add("jump");
    // Removing one of the two senders must not free the fish, as the other still holds it.
    movement().blocker().Remove("pause");
    const Vector3 frozenAt = position();
    Push({-1, 0});
    world.Advance(0.5f);
    // The position is exactly the same, so the fish does not even glide on from the speed it had.
    EXPECT_EQ(position(), frozenAt);
    EXPECT_EQ(movement().rotateModel().model().forward(), kForward);

    // The stick has been held to the left since before the release, and it takes effect without a
    // new push.
    movement().blocker().Remove("jump");
    world.Advance(0.5f);
    EXPECT_LT(Frame().x, -4);
    EXPECT_EQ(position().y, 1);
}

TEST_F(LocomotionTest, WithoutForcedForwardTheStickIsRelativeToTheCameraAndAModelCanFollowTheVelocity) {
    Load(
        "SimpleWalkerController: {_forceForwardMovement: false}, WalkerRotateModel: {enabled: false}, "
        "TurnTowardControllerVelocity: {_target: ./Turn, controller: .}",
        "Camera: {rotation: [50, -90, 0], components: {Camera: {}}}");
    Push({0, 1});
    world.Advance(1.5f);
    // The camera is turned by -90 degrees, so pushing the stick up leads towards negative x. Its
    // pitch of 50 degrees must not tilt the movement up or down.
    EXPECT_LT(Angle(Frame(), -kRight), 0.5f);
    // The usual turning component is disabled here, so the model's facing comes from the one that
    // follows the velocity.
    EXPECT_LT(Angle(movement().rotateModel().model().forward(), -kRight), 0.5f);
}

}  // namespace
}  // namespace minnow
