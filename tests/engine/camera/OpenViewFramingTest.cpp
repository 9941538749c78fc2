#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// A bar over the top fifth of the screen: 200 of its 960 pixels.
constexpr const char* kFramingScene = R"(
Eye: {components: {Camera: {}}}
Fish: {position: [0, 1, 0]}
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
        world.Advance(2);
    }

    /// Pixels from the bottom of the screen to where a point that far up the screen from the fish is shown.
    float HeightOf(float ahead) const {
        const Vector3 fish = world.Get("Fish").transform().position();
        return Camera::main()->WorldToScreenPoint(fish + Vector3(0, 0, ahead)).y;
    }

    TestWorld world;
};

TEST_F(OpenViewFramingTest, FramesTheSubjectInTheOpenPartSoThatWhatIsAboveItIsClearOfTheBar) {
    EXPECT_NEAR(HeightOf(0), 380, 2) << "halfway between the bottom and the bar";
    EXPECT_LT(HeightOf(6.5f), 760) << "in the middle of the screen, this would be under the bar";

    world.host.setSafeArea({{0, 60}, {540, 900}});
    world.Advance(2);
    EXPECT_NEAR(HeightOf(0), 410, 2);
}

TEST_F(OpenViewFramingTest, ABarThatIsGoneOrFadedFreesItsPart) {
    world.Get<CanvasGroup>("Hud/Bar").setAlpha(0.2f);
    world.Advance(2);
    EXPECT_NEAR(HeightOf(0), 480, 2);

    world.Get<CanvasGroup>("Hud/Bar").setAlpha(1);
    world.Step();
    EXPECT_GT(HeightOf(0), 450) << "it glides there, rather than jumping";
    world.Advance(2);
    EXPECT_NEAR(HeightOf(0), 380, 2);

    world.Get("Hud/Bar").SetActive(false);
    world.Advance(2);
    EXPECT_NEAR(HeightOf(0), 480, 2);
}

}  // namespace
}  // namespace engine
