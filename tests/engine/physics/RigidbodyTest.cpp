/*
 * Drives a capsule of radius 0.5 against walls, pillars, gates and other bodies and measures where
 * it ends up and how fast it gets there. Swim sets the velocity that Thrust hands to the body in
 * every physics step, and StepAndMeasure runs one frame and works out the pace really covered.
 * Walls are added by each test before it starts moving. The last test does the same for a
 * CharacterController, which is moved by direct calls instead.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/Walls.h"
#include "engine/physics/kit/Mover.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

/// Sets the same velocity in every step, as a player holding the stick does.
class Thrust final : public Component {
public:
    Vector3 velocity;

private:
    // Asks again for the full velocity in each step, whatever a wall took from it in the step
    // before.
    void OnPhysicsStep() override { GetComponent<Rigidbody>()->setVelocity(velocity); }
};

class RigidbodyTest : public testing::Test {
protected:
    RigidbodyTest() {
        world.registry.Add<Thrust>();
        world.LoadScene(R"(
Rock: {components: {Walls: {}}}
Fish:
  layer: Player
  position: [0, 1, 0]
  components: {CapsuleCollider: {}, Rigidbody: {constraints: FreezeHeight}, Mover: {}, Thrust: {}}
)");
    }

    Walls& walls() { return world.Get<Walls>("Rock"); }
    Transform& fish() { return world.Get("Fish").transform(); }
    void Swim(Vector3 velocity) { world.Get<Thrust>("Fish").velocity = velocity; }
    Vector3 StepAndMeasure() {
        const Vector3 before = fish().position();
        world.Step();
        // Taken from the transform rather than from the velocity the body reports, and divided by
        // the frame time now in force, since tests change the rate.
        return (fish().position() - before) / world.frameTime;
    }

    TestWorld world;
};

TEST_F(RigidbodyTest, StopsHeadOnAtAWallOfManyPiecesAndSlidesAlongItAtASlantEvenlyAtAnyFrameRate) {
    // The fish is not put back between the runs. Each angle takes about 7.2 s over the three
    // rates, which adds up to some 170 units along z at paces 3.48, 10 and 10, so the wall has to
    // be long.
    for (float z = -5; z < 300; ++z) {
        walls().AddStretch({2, z}, {2, z + 1}, 2);
    }
    // Degrees from the wall's normal, and what is left of a pace of 10 along the wall: head-on the body
    // stops, steered a little aside it creeps, and further aside it slides on at full pace.
    for (const auto& [degrees, pace] :
         {std::pair(0.0f, 0.0f), {8.0f, 3.48f}, {37.0f, 10.0f}, {70.0f, 10.0f}}) {
        // At 8 degrees only 10 * sin(8) = 1.39 points along the wall, and the expected 3.48 is 2.5
        // times that. At 37 degrees the same factor would give 15, but the pace stays at the 10
        // asked for.
        Swim(10.0f * Vector3(std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees))));
        for (const float rate : {30.0f, 60.0f, 144.0f}) {
            world.frameTime = 1 / rate;
            world.Advance(0.5f);
            for (int frame = 0; frame < 100; ++frame) {
                ASSERT_LT(glm::distance(StepAndMeasure(), Vector3(0, 0, pace)), 0.3f)
                    << degrees << " degrees, " << rate << " Hz, frame " << frame;
            }
            // The wall is 2 thick around x = 2, so its face is at 1 and the body's centre rests at
            // 1 - 0.5.
            EXPECT_NEAR(fish().position().x, 0.5f, 0.01f);
        }
    }
}

TEST_F(RigidbodyTest, RoundsTheInsideOfABayAndTheOutsideOfAPillarWithoutCatching) {
    std::vector<Vector2> bay;
    for (float angle = 0; angle < 360; angle += 5) {
        bay.emplace_back(12 * std::cos(glm::radians(angle)), 12 * std::sin(glm::radians(angle)));
    }
    // Half the thickness and the body's radius leave an orbit of 12 - 1 - 0.5 = 10.5 in the bay,
    // and around the pillar it is 3 + 0.5. Pieces of 5 degrees cut at most 0.011 off the circle,
    // well within the 0.04 allowed.
    walls().AddOutline(bay, 2);
    walls().AddPillar({0, 0}, 3);
    for (const float orbit : {10.5f, 3.5f}) {
        fish().setPosition({orbit, 1, 0});
        for (int frame = 0; frame < 600; ++frame) {
            const Vector3 outwards = Normalized(ProjectOnPlane(fish().position(), kUp));
            // Adds 7 along the circle and 7 into the rock, a pace of 9.9. Keeping just the part
            // along the rock would leave 7, which is under the 8 demanded.
            Swim(glm::cross(kUp, outwards) * 7.0f + outwards * (orbit > 5 ? 7.0f : -7.0f));
            const float speed = glm::length(StepAndMeasure());
            ASSERT_TRUE(frame < 5 || (speed > 8 && speed < 10.5f)) << speed << " in frame " << frame;
            ASSERT_NEAR(glm::length(ProjectOnPlane(fish().position(), kUp)), orbit, 0.04f);
        }
    }
    EXPECT_EQ(fish().position().y, 1);
}

TEST_F(RigidbodyTest, RestsStillWhenPressedIntoAWideCornerOrAGapTooNarrowForIt) {
    walls().AddStretch({-9, 0}, {0, 5}, 1);
    walls().AddStretch({0, 5}, {9, 0}, 1);
    // The pillars leave a gap of 0.8 for a body 1 wide.
    walls().AddPillar({-2.4f, -5}, 2);
    walls().AddPillar({2.4f, -5}, 2);
    for (const Vector3& velocity : {Vector3(1, 0, 9), Vector3(1, 0, -9)}) {
        Swim(velocity);
        world.Advance(2);
        for (int frame = 0; frame < 30; ++frame) {
            ASSERT_LT(glm::length(StepAndMeasure()), 0.05f);
        }
        // The centre comes to rest near z = 3.86 in the corner and near -4.3 in the gap, where it
        // is 2.5 from both pillars; 4.1 give or take 0.3 takes in both.
        EXPECT_NEAR(std::abs(fish().position().z), 4.1f, 0.3f);
    }
}

TEST_F(RigidbodyTest, AFrozenBodyTakesOnlyTransformWritesAndSlidesOutOfAWallAfterwards) {
    walls().AddPillar({5, 0}, 2);
    Rigidbody& body = world.Get<Rigidbody>("Fish");
    Swim({0, 0, 5});
    world.Advance(0.11f);
    body.setConstraints(Rigidbody::Constraints::FreezeAll);
    // Exactly zero in the very first frame, although Thrust keeps setting a velocity of 5.
    EXPECT_EQ(StepAndMeasure(), Vector3());
    // Inside the pillar, which spans x from 3 to 7. Once unfrozen, with no velocity of its own,
    // the body is pushed out to 5 - 2 - 0.5 = 2.5.
    fish().setPosition({3.5f, 1, 0});
    world.Advance(0.5f);
    EXPECT_EQ(fish().position(), Vector3(3.5f, 1, 0));

    Swim({});
    body.setConstraints(Rigidbody::Constraints::FreezeHeight);
    world.Advance(0.5f);
    EXPECT_NEAR(fish().position().x, 2.5f, 0.02f);
}

TEST_F(RigidbodyTest, AGateStopsItUntilItsColliderIsDisabled) {
    Object& gate =
        world.Spawn("{layer: Wall, position: [0, 1, 5], components: {BoxCollider: {size: [6, 2, 1]}}}");
    // Stands in the way, but its layer does not stop the fish, which gets on to the gate's face at
    // 4.5 less its radius.
    world.Spawn("{layer: Enemy, position: [0, 1, 2], components: {SphereCollider: {}}}");
    Swim({0, 0, 10});
    world.Advance(2);
    EXPECT_NEAR(fish().position().z, 4, 0.01f);
    EXPECT_NEAR(glm::length(world.Get<Rigidbody>("Fish").velocity()), 0, 0.01f);
    gate.GetComponent<Collider>()->setEnabled(false);
    world.Advance(0.5f);
    EXPECT_GT(fish().position().z, 8);
}

TEST_F(RigidbodyTest, ABigFishPushesItAsideButNeverIntoRock) {
    walls().AddStretch({3, -20}, {3, 20}, 1);
    Transform& boss =
        world.Spawn("{layer: Obstacle, position: [-4, 1, 0], components: {SphereCollider: {radius: 2}}}")
            .transform();
    for (int frame = 0; frame < 180; ++frame) {
        // The boss ends at x = 1.5 with radius 2, reaching past the rock's face at 2.5. The fish
        // can go no further than x = 2, so it has to give way along z.
        boss.setPosition(MoveTowards(boss.position(), {1.5f, 1, 0}, 0.1f));
        world.Step();
        ASSERT_LT(fish().position().x, 2.02f);
    }
    EXPECT_GT(glm::distance(fish().position(), Vector3(0, 1, 0)), 1.9f);
}

TEST_F(RigidbodyTest, TheMoverFeelsGroundFurtherWithTheExtendedRangeAndSettlesOnIt) {
    walls().Add(Shape::Box({0, -0.8f, 0}, {20, 1, 20}));
    // Thrust would overwrite the velocity set through the mover in every step.
    world.Get<Thrust>("Fish").setEnabled(false);
    world.Get<Rigidbody>("Fish").setConstraints(Rigidbody::Constraints::None);
    world.Step(2);
    Mover& mover = world.Get<Mover>("Fish");
    mover.CheckForGround();
    EXPECT_FALSE(mover.IsGrounded());
    mover.SetExtendSensorRange(true);
    mover.CheckForGround();
    ASSERT_TRUE(mover.IsGrounded());
    mover.SetVelocity({});
    world.Advance(0.2f);
    // The floor's top is at -0.3, which is 0.3 below the feet at the start. Standing on it puts
    // the centre 1 higher, at 0.7.
    EXPECT_NEAR(fish().position().y, 0.7f, 0.02f);
}

TEST(CharacterController, SlidesAlongFloorAndWallAndStopsInACorner) {
    TestWorld world;
    world.LoadScene(R"(
Floor: {layer: Wall, position: [0, -0.5, 0], components: {BoxCollider: {size: [40, 1, 40]}}}
Side: {layer: Wall, position: [3, 1, 0], components: {BoxCollider: {size: [1, 4, 40]}}}
End: {layer: Wall, position: [0, 1, 9], components: {BoxCollider: {size: [40, 4, 1]}}}
Walker: {layer: Player, position: [0, 1.5, 0], components: {CharacterController: {}}}
)");
    CharacterController& walker = world.Get<CharacterController>("Walker");
    const auto walk = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            world.Step();
            walker.Move({0.1f, -0.1f, 0.1f});
        }
    };
    // Two moves of 0.1 bring the feet from 0.5 to 0.3 above the floor, so it is not grounded yet.
    walk(2);
    EXPECT_FALSE(walker.isGrounded());
    walk(48);
    EXPECT_TRUE(walker.isGrounded());
    // After 50 moves the side wall and the floor hold x and y, which leaves 0.1 a frame along z,
    // or 6 a second; the end wall is still ahead.
    EXPECT_LT(glm::distance(walker.velocity(), Vector3(0, 0, 6)), 0.2f);
    walk(100);
    EXPECT_LT(glm::distance(walker.transform().position(), Vector3(2, 1, 8)), 0.05f);
}

}  // namespace
}  // namespace engine
