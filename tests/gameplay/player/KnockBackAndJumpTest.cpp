/*
 * Tests the two forced movements of the player, the knock-back and the jump, by applying them and
 * measuring where the player ends up. Both take control away for a while: a second push during a
 * knock-back is ignored, and so are pushes, further jumps and steering during a jump. Walls, and
 * gates that have since opened, limit how far a push carries. Since knock-backs end on navigation
 * nodes, their end points are compared with a tolerance.
 */
#include "art/fish/FishModel.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/physics/Collider.h"
#include "gameplay/player/ViewModelsContainer.h"
#include "gameplay/player/locomotion/ForceModule.h"
#include "gameplay/player/locomotion/JumpModule.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "services/effects/configs/ForceConfig.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

constexpr float kOnTheNode = 0.4f;  // a knock-back ends on a node's centre

// The Landing lies at x 12 and is turned by 90 degrees, so that a jump has to change both the
// place and the facing of the player.
class KnockBackAndJumpTest : public testing::Test {
protected:
    KnockBackAndJumpTest() { level.AddAsset("data/shove", "{class: ForceConfig, force: 4, duration: 0.3}"); }

    Vector3 position() { return level.player().transform().position(); }
    /// From a sender at that offset from the player.
    void Shove(Vector3 offset) {
        // A sender object is made for the push because its direction is taken from the sender's
        // position relative to the player.
        Transform& sender = Object::Create("Sender").transform();
        sender.setPosition(position() + offset);
        level.Part<ForceModule>().ApplyForce(sender, Assets::current().Load<ForceConfig>("data/shove"));
    }

    TestLevel level{"Landing: {position: [12, 1, 5], rotation: [0, 90, 0]}"};
};

TEST_F(KnockBackAndJumpTest, AKnockBackGoesAwayFromItsSenderOrTailFirstAndOnlyOneAtATime) {
    const float distance = 4 * level.player().scale();
    Shove({3, 2, 3});
    level.Advance(0.1f);
    // Comes 0.1 seconds into a push that lasts 0.3, so it is ignored. Otherwise the player would
    // be driven towards positive x.
    Shove({-3, 0, 0});
    level.Advance(0.5f);
    const Vector3 first = position();
    // The sender stood 2 units higher, but the push stays level: the expected direction has no
    // vertical part.
    EXPECT_LT(glm::distance(first, kUp + Normalized(Vector3(-1, 0, -1)) * distance), kOnTheNode);

    // A sender on the very spot of the player gives no direction to flee in, so the push goes
    // backwards, opposite to the facing.
    Shove({});
    level.Advance(0.5f);
    EXPECT_LT(glm::distance(position(), first - kForward * distance), kOnTheNode);
    EXPECT_FALSE(level.player().movement().blocker().isBlocked());
}

TEST_F(KnockBackAndJumpTest, AKnockBackNeverThrowsThePlayerThroughAClosedGate) {
    level.Spawn("{layer: Wall, position: [0, 1, 2], components: {BoxCollider: {size: [90, 2, 0.6]}}}");
    Shove(-kForward);
    level.Advance(1);
    // The gate's near face is at 2 - 0.3 = 1.7, so the player has to stop around z 1, in front of
    // it.
    EXPECT_NEAR(position().z, 1, kOnTheNode);
}

TEST_F(KnockBackAndJumpTest, ABiteJoltsThePlayerByLessThanItsLengthAtEveryLevel) {
    for (const int target : {1, 5, 10, 20}) {
        // Each target level starts from a newly loaded arena, so pushes and growth of the last
        // round do not add up.
        level.Load();
        while (level.player().levelModule().level() < target) {
            level.player().levelModule().LevelUp();
        }
        // Growth has to be finished before the length is measured, since the length depends on the
        // model's world scale.
        level.Advance(2);
        const auto& model = *level.player().GetComponentInChildren<FishModel>();
        const float length = model.species().size * model.transform().worldScale().z;
        const Vector3 start = position();
        Transform& biter = Object::Create("Biter").transform();
        biter.setPosition(start + kForward);
        level.Part<ForceModule>().ApplyForce(biter,
                                             Assets::current().Load<ForceConfig>("data/fishes/knock_back"));
        float travelled = 0;
        for (int frame = 0; frame < 60; ++frame) {
            level.Advance(1 / 60.0f);
            // Keeps the farthest distance seen in the second, not the last one, so a recoil that
            // swings back would be measured at its peak.
            travelled = std::max(travelled, glm::distance(position(), start));
        }
        EXPECT_GT(travelled, 0.4f * length) << "level " << target;
        EXPECT_LT(travelled, length) << "level " << target;
    }
}

TEST_F(KnockBackAndJumpTest, AKnockBackNeverThrowsThePlayerBackThroughAGateThatHasOpened) {
    Object& gate =
        level.Spawn("{layer: Wall, position: [0, 1, -1.5], components: {BoxCollider: {size: [90, 2, 0.6]}}}");
    level.Advance(0.1f);
    NavigationGrid& grid = *NavigationGrid::active();
    grid.grid();
    Collider& bars = *gate.GetComponent<Collider>();
    bars.setEnabled(false);
    // The grid is told about the region after the bars are off, so it sees the way as open. The
    // knock-back must still stop short of the gate at z -1.5.
    grid.UpdateRegion(bars.bounds());
    Shove(kForward);
    level.Advance(1);
    EXPECT_GT(position().z, -1.5f);
    EXPECT_LT(position().z, 0) << "it still goes back towards the gate";
}

TEST_F(KnockBackAndJumpTest, AJumpArcsToItsLandingWhateverElseIsAskedAndThenHandsBackControl) {
    Transform& landing = level.Get("Landing").transform();
    JumpModule& jump = level.Part<JumpModule>();
    int landings = 0;
    // The stick is held to the left throughout. It must not bend the jump, but has to take effect
    // once the player has landed.
    level.Steer({-1, 0});
    jump.Jump(landing, [&] { ++landings; });
    level.Advance(0.3f);
    EXPECT_GT(position().y, 2);
    // Were this second jump accepted, its callback would raise the count by 10, which the check
    // for exactly 1 would show.
    jump.Jump(level.player().transform(), [&] { landings += 10; });
    Shove(kRight);

    ASSERT_TRUE(level.AdvanceUntil([&] { return !jump.isJumping(); }));
    EXPECT_EQ(landings, 1);
    EXPECT_LT(glm::distance(position(), landing.position()), 0.01f);
    // The player takes over the facing of the landing, which is turned by 90 degrees towards
    // positive x.
    EXPECT_LT(Angle(level.player().modelsContainer().rotateRoot().forward(), kRight), 1);

    level.Advance(1);
    // From x 12 the held stick has moved the player more than 3 units to the left within a second,
    // so control is back.
    EXPECT_LT(position().x, 9);
    EXPECT_FLOAT_EQ(position().y, 1);
    EXPECT_NEAR(level.player().GetComponentInChildren<Animator>()->GetFloat("Speed"), 1, 0.05f);
}

}  // namespace
}  // namespace minnow
