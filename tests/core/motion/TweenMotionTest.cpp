/*
 * Checks tweens that move, scale, turn and count, looking at them partway and at their end. Each
 * is started on a fresh object, or on one that the tween before has finished with, and the world's
 * time is then advanced.
 */
#include "core/motion/TweenMotionExtensions.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

class TweenMotions : public testing::Test {
protected:
    TestWorld world;
    // The world is declared first because members are built in order, and the fish needs a scene
    // to be created in.
    Transform& fish = Object::Create("Fish").transform();
};

TEST_F(TweenMotions, HopsEndWhereTheyBegan) {
    fish.setLocalPosition({1, 2, 3});
    Jump(fish, fish, {0, 4, 0}, 1);
    world.Advance(0.5f);
    // Halfway through, the hop is at its top: 2 + 4 = 6.
    EXPECT_NEAR(fish.localPosition().y, 6, 1e-4f);
    world.Advance(0.5f);
    EXPECT_EQ(fish.localPosition(), Vector3(1, 2, 3));

    // The scale rises to 2 in the first half second, then sinks to 0.25 in the second, while the
    // fish hops and lands where it was.
    JumpUpWithScale(fish, fish, {0, 4, 0}, 2, 0.5f, 0.5f, 0.25f);
    world.Advance(0.5f);
    EXPECT_NEAR(fish.localScale().x, 2, 1e-4f);
    world.Advance(0.5f);
    EXPECT_EQ(fish.localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(fish.localScale(), Vector3(0.25f));
}

TEST_F(TweenMotions, MovesReachTheirDestination) {
    DOJumpX(fish, fish, {-3, 1, 2}, 5, 1, 0.25f, Ease::Linear);
    world.Advance(0.25f);
    // After a quarter of the time x has already reached 5, its turning point, while y and z have
    // gone a quarter of the way to 1 and 2.
    EXPECT_NEAR(glm::distance(fish.position(), Vector3(5, 0.25f, 0.5f)), 0, 1e-4f);
    world.Advance(0.75f);
    EXPECT_EQ(fish.position(), Vector3(-3, 1, 2));

    Transform& prey = Object::Create("Prey").transform();
    RelativeMove(fish, fish, prey, kUp, 1);
    world.Advance(0.5f);
    // The prey moves while the fish is on its way. The fish must end one unit above where the prey
    // is then, not where it was at the start.
    prey.setPosition({7, 0, 7});
    world.Advance(0.5f);
    EXPECT_EQ(fish.position(), Vector3(7, 1, 7));
}

TEST_F(TweenMotions, ACounterEndsOnItsNumberAndASpinOnItsAngle) {
    Text& label = Object::Create("Label").AddComponent<Text>();
    int last = 0;
    DoCounter(label, label, 0, 250, 1, [&](int value) { last = value; });
    DoSmoothRotate(fish, fish, {0, 90, 0}, 1);
    // Twice the duration passes, so anything that ran on past its end would show.
    world.Advance(2);
    EXPECT_EQ(label.text(), "250");
    EXPECT_EQ(last, 250);
    EXPECT_NEAR(fish.eulerAngles().y, 90, 0.1f);
}

}  // namespace
}  // namespace minnow
