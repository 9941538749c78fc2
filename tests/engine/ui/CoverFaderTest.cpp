#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CoverFader.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// A bar over the top fifth of the screen, and a badge over a fish in the middle of it.
constexpr const char* kCoverScene = R"(
Eye: {components: {Camera: {}}}
Chase: {components: {VirtualCamera: {follow: Fish}}}
Fish:
  position: [0, 1, 0]
  children:
    Badge:
      position: [0, 1, 0]
      scale: 0.01
      components:
        RectTransform: {size: [280, 200]}
        Canvas: {space: world, facesCamera: true}
        CanvasGroup: {}
        CoverFader: {}
      children:
        Level: {components: {RectTransform: {size: [54, 54]}}}
Hud:
  components: {RectTransform: {}, Canvas: {}}
  children:
    Bar:
      components:
        RectTransform: {anchor: top, position: [0, -200], size: [1080, 400]}
        InterfaceCover: {}
)";

// A pause of the game's time holds no fade: a badge must not stay over a bar while an offer is open.
TEST(CoverFader, ABadgeFadesWhereItReachesACoverAndComesBackOnceClearWhetherTheGameRunsOrNot) {
    for (const float timeScale : {1.0f, 0.0f}) {
        TestWorld world;
        world.LoadScene(kCoverScene);
        const auto alpha = [&] { return world.Get<CanvasGroup>("Fish/Badge").alpha(); };
        world.Advance(1);
        EXPECT_EQ(alpha(), 1);

        // Far enough up the screen that its level sits under the bar.
        Time::setTimeScale(timeScale);
        world.Get<VirtualCamera>("Chase").setFollow(nullptr);
        world.Get("Fish").transform().setPosition({0, 1, 8.5f});
        world.Advance(0.05f);
        EXPECT_GT(alpha(), 0) << "it fades, rather than blinking out";
        world.Advance(0.5f);
        EXPECT_EQ(alpha(), 0) << "at a time scale of " << timeScale;
        EXPECT_TRUE(world.Get<CoverFader>("Fish/Badge").covered());

        world.Get("Fish").transform().setPosition({0, 1, 4});
        world.Advance(0.5f);
        EXPECT_EQ(alpha(), 1) << "at a time scale of " << timeScale;
    }
}

}  // namespace
}  // namespace engine
