/*
 * Checks that the camera frames its subject in the part of the screen that the interface leaves
 * open. The scene has a bar at the top, a fish that the camera follows and a boss that can be
 * framed along with it. Tests change the bar, the fish's motion or the boss, let the view settle
 * and compare heights in pixels from the bottom. With the bar the open part is 0 to 760, and
 * without it the full 960.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// A bar over the top fifth of the screen: 200 of its 960 pixels.
constexpr const char* kFramingScene = R"(
Eye: {components: {Camera: {}}}
Fish: {position: [0, 1, 0], components: {FramedAlong: {}}}
Boss: {active: false, position: [0, 1, 10.5], components: {FramedAlong: {_radius: 1.5, _reach: 20}}}
Chase:
  components:
    VirtualCamera: {follow: Fish, damping: 0}
    OpenViewFraming: {}
Hud:
  components: {RectTransform: {}, Canvas: {}}
  children:
    Bar:
      components:
        RectTransform: {anchor: top, position: [0, -200], size: [1080, 400]}
        CanvasGroup: {}
        InterfaceCover: {}
)";

class OpenViewFramingTest : public testing::Test {
protected:
    OpenViewFramingTest() {
        world.LoadScene(kFramingScene);
        // Gives the view time to glide to its place, so each test starts from a settled picture.
        world.Advance(2);
    }

    /// Pixels from the bottom of the screen to where a point that far up the screen from the fish is shown.
    float HeightOf(float ahead) const {
        const Vector3 fish = world.Get("Fish").transform().position();
        return Camera::main()->WorldToScreenPoint(fish + Vector3(0, 0, ahead)).y;
    }

    /// Moves the fish that fast for that long, frame by frame, and gives the largest move of its place on the
    /// screen from one frame to the next, in pixels.
    float Swim(Vector3 velocity, float seconds) {
        Transform& fish = world.Get("Fish").transform();
        float largestMove = 0;
        for (float swum = 0; swum < seconds; swum += world.frameTime) {
            // Measured before the move and again after the frame, so the difference includes both
            // the fish's motion and the camera's answer to it.
            const float before = HeightOf(0);
            fish.setPosition(fish.position() + velocity * world.frameTime);
            world.Step();
            largestMove = std::max(largestMove, std::abs(HeightOf(0) - before));
        }
        return largestMove;
    }

    TestWorld world;
};

TEST_F(OpenViewFramingTest, FramesTheSubjectInTheOpenPartSoThatWhatIsAboveItIsClearOfTheBar) {
    // The middle of 0 to 760.
    EXPECT_NEAR(HeightOf(0), 380, 2) << "halfway between the bottom and the bar";
    EXPECT_LT(HeightOf(6.5f), 760) << "in the middle of the screen, this would be under the bar";

    // The open part now starts 60 pixels up, so its middle is (60 + 760) / 2 = 410.
    world.host.setSafeArea({{0, 60}, {540, 900}});
    world.Advance(2);
    EXPECT_NEAR(HeightOf(0), 410, 2);
}

TEST_F(OpenViewFramingTest, ABarThatIsGoneOrFadedFreesItsPart) {
    // A bar this faint no longer counts as covering, and the fish returns to the middle of the
    // full screen, 960 / 2 = 480.
    world.Get<CanvasGroup>("Hud/Bar").setAlpha(0.2f);
    world.Advance(2);
    EXPECT_NEAR(HeightOf(0), 480, 2);

    world.Get<CanvasGroup>("Hud/Bar").setAlpha(1);
    world.Step();
    // One frame after the bar is back, the fish has barely left 480 on its way to 380.
    EXPECT_GT(HeightOf(0), 450) << "it glides there, rather than jumping";
    world.Advance(2);
    EXPECT_NEAR(HeightOf(0), 380, 2);

    world.Get("Hud/Bar").SetActive(false);
    world.Advance(2);
    EXPECT_NEAR(HeightOf(0), 480, 2);
}

TEST_F(OpenViewFramingTest, ASwimmingSubjectStandsBackSoThatMoreOfWhatIsAheadIsInTheOpen) {
    // The open part runs from 0 to 760, and its middle is at 380.
    Swim({0, 0, 5}, 2);
    EXPECT_LT(HeightOf(0), 300) << "swimming up, it stands low";
    EXPECT_GT(HeightOf(0), 160) << "with room below for its body";

    // The first half second after the turn is swum apart, as this is where a jump would show; the
    // largest step between two frames must stay under 8 pixels.
    const float turn = Swim({0, 0, -5}, 0.5f);
    EXPECT_LT(turn, 8) << "turning about, the picture glides instead of jumping";
    Swim({0, 0, -5}, 1.5f);
    EXPECT_GT(HeightOf(0), 460) << "swimming down, it stands high";
    EXPECT_LT(HeightOf(0), 600);

    Swim({5, 0, 0}, 2);
    // The middle across is 270, so swimming right it stands left of it, with more room ahead.
    EXPECT_LT(Camera::main()->WorldToScreenPoint(world.Get("Fish").transform().position()).x, 230);

    Swim({}, 2);
    EXPECT_NEAR(HeightOf(0), 380, 2) << "at rest, it goes back to the middle";
}

TEST_F(OpenViewFramingTest, WhatIsFramedAlongNearTheSubjectIsKeptClearOfTheBarAsFarAsTheSubjectAllows) {
    world.Get("Boss").SetActive(true);
    world.Advance(2);
    // The boss's far edge is its distance plus its radius, 12 units ahead of the fish.
    EXPECT_LT(HeightOf(10.5f + 1.5f), 760) << "the boss is clear of the bar";
    EXPECT_GT(HeightOf(-1.2f), 0) << "and the fish is in the open";

    // At 19 units the boss is still within its reach of 20, but the view cannot hold both, and the
    // fish has the first claim.
    world.Get("Boss").transform().setPosition({0, 1, 19});
    world.Advance(3);
    EXPECT_LT(HeightOf(0), 150) << "too far for both, the fish stands low";
    EXPECT_GT(HeightOf(-1.2f), 0) << "but in the open";

    // 30 is beyond the reach of 20, so the fish is framed alone again.
    world.Get("Boss").transform().setPosition({0, 1, 30});
    world.Advance(3);
    EXPECT_NEAR(HeightOf(0), 380, 2) << "out of reach, it counts no more";
}

TEST_F(OpenViewFramingTest, EachWayTakesItsOwnShareOfTheLead) {
    std::string scene = kFramingScene;
    // 19 is the length of the text being replaced, and the new fields override the default shares.
    scene.replace(scene.find("OpenViewFraming: {}"), 19, "OpenViewFraming: {_leadDown: 0, _leadAcross: 0.5}");
    world.LoadScene(scene);
    world.Advance(2);

    // With no lead downwards the fish stays at 380, where the default put it above 460.
    Swim({0, 0, -5}, 2);
    EXPECT_NEAR(HeightOf(0), 380, 2) << "swimming down, it keeps to the middle";
    Swim({0, 0, 5}, 2);
    EXPECT_LT(HeightOf(0), 300) << "swimming up, it stands low as ever";
    Swim({5, 0, 0}, 2);
    const float across = Camera::main()->WorldToScreenPoint(world.Get("Fish").transform().position()).x;
    // The full lead brings it below 230, while half of it must end between 200 and 250, still left
    // of the middle at 270.
    EXPECT_LT(across, 250);
    EXPECT_GT(across, 200) << "across, it stands back by half as much";
}

}  // namespace
}  // namespace engine
