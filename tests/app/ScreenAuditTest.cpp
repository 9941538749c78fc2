/*
 * Checks what ScreenAudit reports about the picture: how long the player, a threat or a label was
 * covered or out of bounds, how often texts piled up, and how large the player looked. Start loads
 * the arena and has to come first; Park loads it again with one fish set to show at a chosen
 * pixel; Watch plays on with the audit as the renderer and returns its totals.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/OpenViewFraming.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SeenThrough.h"
#include "engine/host/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CoverFader.h"
#include "engine/ui/InterfaceCover.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "playtest/record/ScreenAudit.h"
#include "support/TestLevel.h"

namespace minnow {
namespace {

/// The shipped arena at a phone's size, with a camera that stays where it is, and an audit to judge it.
class ScreenAuditTest : public testing::Test {
protected:
    /// Loads the arena at that size, with these objects over its own and a camera that stays where it is.
    void Start(Vector2Int size, const std::string& objects = "") {
        _objects = objects;
        level.host.Resize(size);
        level.host.setSafeArea({{0, 0}, Vector2(size)});
        Reload();
    }

    void Reload(const std::string& more = "") {
        // The two pieces form one list of objects, so a line break goes between them when neither
        // is empty.
        level.Load(_objects.empty() || more.empty() ? _objects + more : _objects + "\n" + more);
        // The framing would move the camera, and the tests work out pixels from where it stands.
        level.First<OpenViewFraming>().setEnabled(false);
        level.Advance(1);
        Graphics::current().setNamingDrawers(true);
    }

    /// What the audit makes of that much play.
    AuditTotals Watch(float seconds = 0.5f) {
        ScreenAudit audit(level.frameTime);
        level.host.devices.renderer = &audit;
        level.Advance(seconds);
        // The audit lives only in this function, so the host must let go of it before the return.
        level.host.devices.renderer = nullptr;
        return audit.totals();
    }

    static Lens LensNow() { return Camera::main()->lens(); }

    /// The point at that height that the screen shows at `pixel`.
    static Vector3 Under(Vector2 pixel, float height = 1) {
        const Lens lens = LensNow();
        const Vector2 screen(Application::screen().size);
        const Vector3 far = lens.ViewportToWorld(Vector3(pixel / screen, 1));
        const Vector3 way = far - lens.position;
        // Follows the ray through the pixel until it reaches `height`. From a camera at y 60 with
        // way.y at -100, a height of 1 lies 0.59 of the way along. The ray must not be level, or
        // this divides by zero.
        return lens.position + way * ((height - lens.position.y) / way.y);
    }

    static Vector2 PixelOf(Vector3 point) {
        return Vector2(LensNow().WorldToViewport(point)) * Vector2(Application::screen().size);
    }

    /// Starts again with a fish that stays where it is put, so that its body shows at `pixel`, or its badge
    /// does. Its top speed is `speed`, and its badge never fades.
    CharacterView& Park(const std::string& kind, Vector2 pixel, bool badgeThere, float speed = 1) {
        // fmt reads single braces as places for arguments, so the braces of the YAML are doubled.
        const auto fish = [&](Vector3 place) {
            return fmt::format(
                "Fish: {{extends: templates/fishes/{}, position: [{}, 1, {}], "
                "components: {{Agent: {{speed: 0}}}}}}",
                kind, place.x, place.z);
        };
        // This first load serves only to measure how far the badge sits from the fish's root.
        Reload(fish({0, 1, -30}));
        const Vector3 root = level.Get("Fish").transform().position();
        const Vector3 badge = level.Get("Fish/Badge/Level").transform().position() - root;
        // For a badge offset of (0, 2, 0.5), the ray is cut at height 3 and the offset taken off
        // again, which puts the root back at the height of 1 that `fish` writes.
        Reload(fish(badgeThere ? Under(pixel, 1 + badge.y) - badge : Under(pixel)));
        level.Get<CoverFader>("Fish/Badge").setEnabled(false);
        level.Get<CanvasGroup>("Fish/Badge").setAlpha(1);
        CharacterView& view = level.Get<CharacterView>("Fish");
        // The audit goes by this speed to tell how soon the fish could come near, while the
        // blocker keeps it from using it.
        view.movement().speed().SetStartValue(speed);
        view.movement().blocker().Add(&view);
        return view;
    }

    // Throws when the cover has no rectangle on the screen, so a test cannot go on with a made-up
    // place.
    Rect CoverAt(std::string_view path) const { return level.Get<InterfaceCover>(path).screenRect().value(); }

    Vector2 PlayerPixel() const { return PixelOf(level.player().model().transform().position()); }

    TestLevel level;

private:
    std::string _objects;
};

constexpr Vector2Int kPhone{390, 844};

TEST_F(ScreenAuditTest, AThreatParkedUnderTheBarsIsHiddenOnlyWhileItCouldReachThePlayer) {
    Start(kPhone);
    // Between the title and the bar, which together hide most of a small fish.
    const Rect bar = CoverAt("Hud/Safe/Experience");
    const Vector2 top{bar.center().x, bar.max().y};
    Park("chomper", top, false, 30);
    const AuditTotals fast = Watch();
    // Watch plays half a second, so more than 0.4 means nearly the whole time.
    EXPECT_GT(fast.seconds, 0.4);
    EXPECT_GT(fast.threatHidden, 0.4);
    EXPECT_EQ(fast.playerHidden, 0);
    EXPECT_EQ(fast.playerOut, 0);
    EXPECT_EQ(fast.textsPiled, 0);

    // Same place, other speed: in 2 s this fish covers 1 unit, where the one before covered 60.
    Park("chomper", top, false, 0.5f);
    EXPECT_EQ(Watch().threatHidden, 0) << "too slow to come near in 2 s";
    Park("chomper", top, true, 0.5f);
    EXPECT_GT(Watch().labelsCovered, 0.4) << "its badge on the bar";
}

TEST_F(ScreenAuditTest, ABadgeUnderTheGearIsCoveredAndAHarmlessFishIsNoThreat) {
    Start(kPhone, R"(
Hud:
  children:
    Safe:
      children:
        Settings:
          extends: templates/ui/icon_button
          components: {RectTransform: {anchor: topLeft, position: [88, -88]}, InterfaceCover: {}}
)");
    // It is as fast as the threat in the test before, so its kind and not its speed makes it
    // harmless.
    Park("sprat", CoverAt("Hud/Safe/Settings").center(), true, 30);
    const AuditTotals totals = Watch();
    EXPECT_GT(totals.labelsCovered, 0.4);
    EXPECT_EQ(totals.threatHidden, 0);
}

TEST_F(ScreenAuditTest, AnotherFishsBadgeOnThePlayerHidesIt) {
    Start(kPhone);
    // A clear view beforehand shows that what hides the player next is the badge.
    EXPECT_EQ(Watch().playerHidden, 0);
    Park("sprat", PlayerPixel(), true);
    EXPECT_GT(Watch().playerHidden, 0.4);
}

TEST_F(ScreenAuditTest, AMeshInFrontHidesThePlayerOnlyWhereItsOutlineDoesNotShowThrough) {
    Start(kPhone);
    const Vector3 player = level.player().model().transform().position();
    // Three tenths of the way from the player to the camera, so that the coral stands right in the
    // line of sight.
    const Vector3 nearer = glm::mix(player, LensNow().position, 0.3f);
    level.Spawn(fmt::format("position: [{}, {}, {}]\nscale: 3\ncomponents: {{Prop: models/props/coral}}",
                            nearer.x, nearer.y, nearer.z));
    EXPECT_EQ(Watch().playerHidden, 0) << "its outline is drawn over the coral";
    // The coral stays where it is; just the outline that showed through it goes.
    level.First<SeenThrough>().setEnabled(false);
    EXPECT_GT(Watch().playerHidden, 0.4);
}

TEST_F(ScreenAuditTest, ThePlayerOutsideTheSafeAreaIsOut) {
    Start(kPhone);
    EXPECT_EQ(Watch().playerOut, 0);
    // Leaves a strip from y 600 to 844 over the full width, with the player outside it.
    level.host.setSafeArea({{0, 600}, {390, 244}});
    EXPECT_GT(Watch().playerOut, 0.4);
}

TEST_F(ScreenAuditTest, TwoNumbersOnOneSpotPileOnceForAsLongAsTheyMeet) {
    Start(kPhone);
    for (const char* number : {"90", "170"}) {
        level.Spawn(fmt::format("extends: templates/ui/message\n"
                                "children: {{Row: {{children: {{Label: {{components: {{Text: {}}}}}}}}}}}",
                                number),
                    level.Get("Hud/Back/Damage").transform());
    }
    // Both labels hang on the same parent without a place of their own, so they overlap. A pair
    // that stays together through the whole second counts once, not once a frame.
    EXPECT_EQ(Watch(1).textsPiled, 1);
}

TEST_F(ScreenAuditTest, ThePlayersSizeIsItsHeightOverTheShorterSide) {
    // Upright or on its side, the shorter side is 390, so the same bounds serve both.
    for (const Vector2Int& size : {kPhone, Vector2Int(844, 390)}) {
        Start(size);
        const float playerSize = Watch().playerSize();
        EXPECT_GT(playerSize, 0.05f) << size.x;
        EXPECT_LT(playerSize, 0.5f) << size.x;
    }
}

}  // namespace
}  // namespace minnow
