/*
 * Steps a test world frame by frame and checks the course of transform tweens as well as where
 * they end. Four of the five tests hand a reader to RangeOf, which runs one second and returns the
 * extremes it saw, so a check placed after it finds a one-second tween finished.
 */
#include "engine/tween/PunchTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimator.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

class TransformTweens : public testing::Test {
protected:
    /// The lowest and highest that `read` gives over one second.
    Vector2 RangeOf(const std::function<float()>& read) {
        // Both ends start at the value before the first frame, so a rest value counts even if no
        // later frame returns to it.
        Vector2 range(read());
        for (int frame = 0; frame < 60; ++frame) {
            world.Step();
            range = {std::min(range.x, read()), std::max(range.y, read())};
        }
        return range;
    }

    TestWorld world;
    Transform& fish = Object::Create("Fish").transform();
};

TEST_F(TransformTweens, RotationsGoTheShortestWayUnlessTheyAreRelative) {
    fish.setEulerAngles({0, 350, 0});
    // The short way from 350 to 30 is 40 degrees up through zero, so half time gives 10. The long
    // way would give 190.
    TweenRotation(fish, fish, Euler({0, 30, 0}), 1).SetEase(Ease::Linear);
    world.Advance(0.5f);
    EXPECT_NEAR(fish.eulerAngles().y, 10, 0.1f);
    world.Advance(0.5f);

    // A relative turn keeps its full 360 degrees: half of it from 30 is 210. Taken the shortest
    // way, it would not move at all.
    TweenLocalRotationBy(fish, fish, {0, 360, 0}, 1).SetEase(Ease::Linear);
    world.Advance(0.5f);
    EXPECT_NEAR(fish.eulerAngles().y, 210, 0.1f);
    world.Advance(0.5f);

    TweenLookAt(fish, fish, {-5, 0, 0}, 1);
    world.Advance(1);
    EXPECT_NEAR(fish.forward().x, -1, 1e-4f);
}

TEST_F(TransformTweens, AJumpArcsToItsHeightAndLands) {
    TweenJump(fish, fish, {4, 0, 2}, 3, 1, 1);
    EXPECT_NEAR(RangeOf([&] { return fish.position().y; }).y, 3, 0.01f);
    EXPECT_EQ(fish.position(), Vector3(4, 0, 2));
}

TEST_F(TransformTweens, APunchReachesItsPeakSwingsBackByItsElasticityAndEndsAtRest) {
    const auto scale = [&] { return fish.localScale().x; };
    // A punch of 0.5 on a scale of 1 peaks at 1.5. With a vibrato of 3 and full elasticity it
    // swings back by half the punch, to 0.75; with no elasticity it stops at 1.
    for (const auto& [vibrato, elasticity, lowest] :
         {std::tuple{2, 1.0f, 1.0f}, {3, 1.0f, 0.75f}, {3, 0.0f, 1.0f}}) {
        PunchScale(fish, fish, Vector3(0.5f), 1, vibrato, elasticity);
        const Vector2 range = RangeOf(scale);
        EXPECT_NEAR(range.x, lowest, 0.01f);
        EXPECT_NEAR(range.y, 1.5f, 0.01f);
        EXPECT_EQ(scale(), 1);
    }
}

TEST_F(TransformTweens, AShakeStaysWithinItsStrengthAndEndsAtRest) {
    fish.setLocalPosition({1, 2, 3});
    ShakePosition(fish, fish, Vector3(5), 1);
    const float farthest = RangeOf([&] { return glm::distance(fish.localPosition(), Vector3(1, 2, 3)); }).y;
    // The strength bounds the distance as a whole and not each axis, since 5 on all three axes at
    // once would be 8.66 away.
    EXPECT_NEAR(farthest, 5, 0.01f);
    EXPECT_EQ(fish.localPosition(), Vector3(1, 2, 3));
}

TEST_F(TransformTweens, AnAnimatorBobsAboutWhereItIsPutAndRestsWhenDisabled) {
    Object& coin = world.Spawn("components: {TweenAnimator: {kind: Move, amount: [0, 2, 0], duration: 0.5}}");
    int starts = 0;
    coin.GetComponent<TweenAnimator>()->onStart.AddListener(coin, [&] { ++starts; });
    // Moved after spawning but before the first frame, so the range of 1 to 3 shows that the bob
    // starts from here and not from the spawn point.
    coin.transform().setLocalPosition({0, 1, 0});
    for (int use = 1; use <= 2; ++use) {
        coin.SetActive(true);
        const Vector2 range = RangeOf([&] { return coin.transform().position().y; });
        EXPECT_NEAR(range.x, 1, 1e-3f);
        EXPECT_NEAR(range.y, 3, 1e-3f);
        // Leaves the coin partway through a swing, so that disabling it has to put it back.
        world.Advance(0.3f);
        coin.SetActive(false);
        EXPECT_EQ(coin.transform().position().y, 1);
        EXPECT_EQ(starts, use);
    }
}

}  // namespace
}  // namespace engine
