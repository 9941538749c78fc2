#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CoverFader.h"
#include "engine/ui/InterfaceCover.h"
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

// As a gate's sign at a level's start, or a fish that swims out of the pool there.
TEST(CoverFader, ABadgeThatComesToLifeUnderACoverNeverShows) {
    TestWorld world;
    world.LoadScene(kCoverScene);
    world.Get<VirtualCamera>("Chase").setFollow(nullptr);
    world.Advance(0.5f);
    Object& badge = world.Get("Fish/Badge");
    badge.SetActive(false);
    world.Get("Fish").transform().setPosition({0, 1, 8.5f});
    badge.SetActive(true);
    world.Step();
    EXPECT_EQ(world.Get<CanvasGroup>("Fish/Badge").alpha(), 0);
}

TEST(CoverFader, ACardAsideKeepsBadgesOffButLeavesTheFramingAlone) {
    std::string scene = kCoverScene;
    scene.replace(scene.find("InterfaceCover: {}"), 18, "InterfaceCover: {_aside: true}");
    TestWorld world;
    world.LoadScene(scene);
    world.Get<VirtualCamera>("Chase").setFollow(nullptr);
    world.Get("Fish").transform().setPosition({0, 1, 8.5f});
    world.Advance(0.5f);
    EXPECT_EQ(world.Get<CanvasGroup>("Fish/Badge").alpha(), 0);
    EXPECT_THAT(InterfaceCover::ScreenRects(), testing::IsEmpty());
    EXPECT_THAT(InterfaceCover::ScreenRects(true), testing::SizeIs(1));
}

// Another's badge must not lie on the player's body, though a fish's own may lie on its own.
TEST(CoverFader, ABadgeGivesWayOnABodyThatKeepsSignsOffUnlessTheBodyIsItsFishs) {
    TestWorld world;
    world.LoadScene(kCoverScene);
    const auto alpha = [&] { return world.Get<CanvasGroup>("Fish/Badge").alpha(); };
    const char* body = "components: {InSight: {_radius: 0.8, _clearOfSigns: true}}";
    world.Spawn(body, world.Get("Fish").transform()).transform().setLocalPosition({0, 1, 0});
    world.Advance(0.5f);
    EXPECT_EQ(alpha(), 1) << "under its own fish's body";

    Object& player = world.Spawn(body);
    player.transform().setPosition({0, 2, 0});
    world.Advance(0.5f);
    EXPECT_EQ(alpha(), 0) << "on the player's";

    player.transform().setPosition({4, 1, -3});
    world.Advance(0.5f);
    EXPECT_EQ(alpha(), 1) << "once the player has swum off";

    // The player's own bar hangs apart from its body, and never gives way to it.
    Object& bar = world.Spawn(R"(
children:
  Overhead:
    children:
      Bar:
        position: [0, 1, 0]
        scale: 0.01
        components:
          RectTransform: {size: [200, 40]}
          Canvas: {space: world, facesCamera: true}
          CanvasGroup: {}
          CoverFader: {_owner: /}
  Body: {components: {InSight: {_radius: 0.8, _clearOfSigns: true}}})");
    bar.transform().setPosition({-3, 1, 0});
    world.Advance(0.5f);
    EXPECT_EQ(bar.transform().Find("Overhead/Bar")->GetComponent<CanvasGroup>()->alpha(), 1);
}

}  // namespace
}  // namespace engine
