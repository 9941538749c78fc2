/*
 * Checks that a card on the screen turns faint while something in sight is behind it and whole
 * again afterwards. The scene's camera follows the fish and so holds it behind the card in the
 * middle. Each test advances past the length of a fade before it expects an exact alpha.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InSight.h"
#include "engine/ui/InterfaceCover.h"
#include "engine/ui/SightFader.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// A card in the middle of the screen, and a fish that the camera keeps there.
constexpr const char* kCardScene = R"(
Eye: {components: {Camera: {}}}
Chase: {components: {VirtualCamera: {follow: Fish}}}
Fish: {position: [0, 1, 0], components: {InSight: {_radius: 0.6}}}
Hud:
  components: {RectTransform: {}, Canvas: {}}
  children:
    Card:
      components:
        RectTransform: {size: [200, 200]}
        CanvasGroup: {}
        SightFader: {_faint: 0.25}
)";

TEST(SightFader, ACardGrowsFaintWhileAFishSwimsBehindItAndWholeOnceItHasPassed) {
    TestWorld world;
    world.LoadScene(kCardScene);
    const auto alpha = [&] { return world.Get<CanvasGroup>("Hud/Card").alpha(); };
    world.Advance(0.05f);
    EXPECT_LT(alpha(), 1);
    EXPECT_GT(alpha(), 0.25f) << "it fades, rather than blinking";
    world.Advance(0.5f);
    EXPECT_EQ(alpha(), 0.25f);
    EXPECT_TRUE(world.Get<SightFader>("Hud/Card").seenThrough());

    // The camera must let go first, or it would follow the fish and keep it behind the card.
    world.Get<VirtualCamera>("Chase").setFollow(nullptr);
    world.Get("Fish").transform().setPosition({4, 1, 0});
    world.Advance(0.5f);
    EXPECT_EQ(alpha(), 1) << "the fish has swum on";

    world.Get("Fish").transform().setPosition({0, 1, 0});
    // Back behind the card but inactive, so only its being inactive can keep the card whole.
    world.Get("Fish").SetActive(false);
    world.Advance(0.5f);
    EXPECT_EQ(alpha(), 1) << "one that is gone is not waited for";
}

TEST(SightFader, ABarGivesWayOnlyToWhatIsUrgent) {
    std::string scene = kCardScene;
    // The 13 characters replaced include the closing brace. The new line's indent must match
    // SightFader's, so that the cover becomes another component of the card.
    scene.replace(scene.find("_faint: 0.25}"), 13,
                  "_faint: 0.25, _urgentOnly: true}\n        InterfaceCover: {}");
    TestWorld world;
    world.LoadScene(scene);
    const auto alpha = [&] { return world.Get<CanvasGroup>("Hud/Card").alpha(); };
    world.Advance(0.5f);
    EXPECT_EQ(alpha(), 1) << "a fish that cannot reach the player soon";

    // The fish has not moved; the urgency alone makes the card give way.
    world.Get<InSight>("Fish").setUrgency([] { return true; });
    world.Advance(0.5f);
    EXPECT_EQ(alpha(), 0.25f);
    EXPECT_EQ(InterfaceCover::ScreenRects().size(), 1u) << "faint for a moment, it still frames the play";
}

}  // namespace
}  // namespace engine
