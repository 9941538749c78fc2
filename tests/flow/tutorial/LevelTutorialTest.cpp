/*
 * Plays the tutorial level from launch with a simulated thumb and checks its order of steps, its
 * callouts, its pauses and its camera. A test builds a Newcomer, whose constructor launches the
 * game and waits for the tutorial scene, and then lets PlayUntil tap callouts and upgrade cards or
 * swim to the next meal until some state is reached. From there the test acts by hand, with taps,
 * plain waiting or direct damage. Reaching the state is an ASSERT, because the checks after it
 * mean nothing if the game stopped somewhere else.
 */
#include "core/maths/VectorExtensions.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FramedAlong.h"
#include "engine/camera/OpenViewFraming.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/Agent.h"
#include "engine/ui/Text.h"
#include "engine/ui/Touches.h"
#include "flow/levels/progress/LevelManager.h"
#include "flow/tutorial/LevelTutorial.h"
#include "flow/tutorial/Newcomer.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "services/analytics/BaseAnalytics.h"
#include "services/pause/PauseManager.h"
#include "services/popups/BasePopup.h"

namespace minnow {
namespace {

// These names go to Newcomer::fish, whose map lookup throws on a name that the scene's cast lacks.
const std::array kGroup{"Second", "Third", "Fourth", "Fifth"};

// Reads the checkpoints back from the save file, not from a live object, and drops FirstLaunch so
// that what remains is the tutorial's own sequence.
std::vector<std::string> SentCheckpoints() {
    auto sent = Saves()
                    .File(SavePaths::appAnalyticsFile)
                    .Read<std::vector<std::string>>(BaseAnalytics::CheckpointSaveKey);
    std::erase(sent, "FirstLaunch");
    return sent;
}

bool IsPaused(const Newcomer& game) {
    return game.First<PauseManager>().pauseBlocker.isBlocked();
}

/// Whether the whole of the player's body is drawn in the open part of the screen now.
bool IsPlayerInTheOpen(const Newcomer& game) {
    const FramedAlong& body = *game.player().GetComponentInChildren<FramedAlong>();
    const Vector3 middle = body.transform().position();
    const Transform& eye = Camera::main()->transform();
    const Rect open = OpenViewFraming::OpenArea();
    // Probes six points: the centre moved by plus and minus the radius along the camera's right,
    // along its forward flattened to the ground, and along up. The flattened vector is normalized
    // again, since a tilted camera would otherwise shorten that probe to less than the radius.
    for (const Vector3& way : {eye.right(), Normalized(WithY(eye.forward(), 0)), kUp}) {
        for (const float side : {-body.radius(), body.radius()}) {
            const Vector2 seen(Camera::main()->WorldToScreenPoint(middle + way * side));
            if (!open.Contains(seen)) {
                return false;
            }
        }
    }
    return true;
}

// False if the object is still inactive after PlayUntil's default of 180 unscaled seconds. The
// thumb is lifted on return, so the caller may tap at once.
bool PlayUntilActive(Newcomer& game, const char* path) {
    return game.PlayUntil([&] { return game.Get(path).activeSelf(); });
}

TEST(LevelTutorial, ANewcomerGoesThroughEveryStepAndWins) {
    // The seed also picks the upgrade card, as seed % cards.size(): with three cards on offer,
    // seeds 1, 2 and 3 tap the cards at index 1, 2 and 0.
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Newcomer game(seed);
        int offers = 0;
        // Subscribed before any play, so that no offer escapes the count.
        game.upgrades().showStarted.On(&game.player(), [&] { ++offers; });

        ASSERT_TRUE(PlayUntilActive(game, "Cast/Chomper"));
        EXPECT_EQ(offers, 1);
        EXPECT_FALSE(game.Get("Hud/Safe/MoveHint").activeSelf());
        // Both must be false: when the chomper comes, the gate has not begun to open and the
        // tutorial does not count as completed.
        EXPECT_FALSE(game.First<LevelObstacle>().isOpening() || LevelManager::tutorialCompleted().value());

        ASSERT_TRUE(game.PlayUntil([&] { return game.First<LevelCondition>().completed(); }));
        // ElementsAre compares order and length, so a checkpoint sent twice or out of turn fails
        // too.
        EXPECT_THAT(
            SentCheckpoints(),
            testing::ElementsAre("Tutorial_Start", "FirstTutorialFish_Start", "FirstTutorialFish_Complete",
                                 "SecondTutorialFish_Start", "SecondTutorialFish_Complete",
                                 "BossTutorial_Start", "BossTutorial_Complete"));
        EXPECT_TRUE(LevelManager::tutorialCompleted().value());
        // Winning the tutorial sets its own flag and must not add an entry to the completed
        // levels.
        EXPECT_TRUE(game.levels().completedLevels().value().empty());
    }
}

TEST(LevelTutorial, APresentedFishFacesTheCameraInTheSpotlightUntilAMomentAfterTheTap) {
    Newcomer game;
    ASSERT_TRUE(PlayUntilActive(game, "Prey"));
    const Transform& sprat = game.fish("First").transform();
    const Vector3 place = sprat.position();
    // Nobody touches the screen for twenty seconds: the callout must stay up, and the fish must
    // not drift from its place at all.
    game.Advance(20);
    EXPECT_EQ(game.mask()->label().text(), "Hunt these fishes!");
    EXPECT_EQ(sprat.position(), place);
    // For unit vectors a dot product above 0.8 is an angle below about 37 degrees, here between
    // the fish's forward and the level direction back towards the camera.
    EXPECT_GT(glm::dot(sprat.forward(), Normalized(WithY(-Camera::main()->transform().forward(), 0))), 0.8f);
    EXPECT_LT(glm::distance(Vector2(Camera::main()->WorldToScreenPoint(place)),
                            ScreenPointOf(game.Get("Prey/Spotlight").transform())),
              10);

    Tap(game, Vector2(100, 100));
    game.Advance(1);
    // The mask goes first and the pause outlasts it: still blocked one second after the tap,
    // released 0.2 seconds later.
    EXPECT_TRUE(IsPaused(game) && !game.mask());
    game.Advance(0.2f);
    EXPECT_FALSE(IsPaused(game));
    EXPECT_TRUE(sprat.GetComponent<Agent>()->enabled());
}

TEST(LevelTutorial, ACalloutDueWhileThePauseIsOpenWaitsUnderItUntilItCloses) {
    Newcomer game;
    // The chomper is presented a moment after it comes, and that delay runs on in the pause.
    ASSERT_TRUE(PlayUntilActive(game, "Cast/Chomper"));
    ASSERT_FALSE(game.mask());
    Tap(game, "Hud/Safe/Settings");
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.mask() != nullptr; }, 5));
    game.Advance(1);
    const auto& settings = game.Get<BasePopup>("SettingsPopup");
    ASSERT_FALSE(settings.isHidden());
    // A hit test at the centre of the screen tells which control lies on top. The mask exists by
    // now, so finding a child of the settings popup proves that the callout is underneath.
    const Ref<Control> top = Touches::HitAt(Vector2(game.host.screen().size) / 2.0f).control;
    EXPECT_TRUE(top && top->transform().IsChildOf(settings.transform())) << "the callout is over the pause";

    Tap(game, "SettingsPopup/Content/Window/Close");
    ASSERT_TRUE(game.AdvanceUntil([&] { return settings.isHidden(); }, 3));
    EXPECT_TRUE(game.mask()) << "the callout was lost under the pause";
}

TEST(LevelTutorial, PlayResumesAfterTheBossCalloutWithTheWholeFishInTheOpen) {
    struct Case {
        Vector2Int size;
        float glideBack;  // seconds that the player's camera takes to come back, as shipped unless set
    };
    // A tall phone, the same on its side, a tablet, and the tall phone again with a slow glide of
    // 2.5 seconds. Cases without a second value get 0, which leaves the shipped blend alone.
    for (const auto& [size, glideBack] :
         {Case{{390, 844}}, Case{{844, 390}}, Case{{768, 1024}}, Case{{390, 844}, 2.5f}}) {
        SCOPED_TRACE(fmt::format("{}x{}, glide {}", size.x, size.y, glideBack));
        Newcomer game;
        if (glideBack > 0) {
            game.Get<VirtualCamera>("Player/Camera").setBlendDuration(glideBack);
        }
        game.host.Resize(size);
        // Set again after the resize, to cover the whole of the new screen.
        game.host.setSafeArea({{0, 0}, Vector2(size)});
        // PlayUntil asks its condition before it taps anything, so it stops with the boss callout
        // still open. The mask is tested before its label is read, as there is none between
        // callouts.
        ASSERT_TRUE(game.PlayUntil([&] {
            const Ref<TutorialMask> mask = game.mask();
            return mask && mask->label().text() == "Beat Prince Nibble!";
        }));
        game.Lift();
        // The same 1.5 seconds of reading that Newcomer allows before its own taps.
        game.Advance(1.5f);
        Tap(game, Vector2(size) / 2.0f);
        // The camera glides back from the boss meanwhile, on frames as uneven as a busy phone's.
        for (int frame = 0; IsPaused(game); ++frame) {
            // Three frames take 0.09 + 0.004 + 0.004 = 0.098 seconds, so 300 frames give the pause
            // about 9.8 seconds to end.
            ASSERT_LT(frame, 300);
            game.frameTime = frame % 3 == 0 ? 0.09f : 0.004f;
            game.Step();
        }
        for (int frame = 0; frame < 30; ++frame) {
            // Checked before the step, so the very first frame after the pause counts as well.
            ASSERT_TRUE(IsPlayerInTheOpen(game)) << "frame " << frame << " of play";
            game.Step();
        }
    }
}

TEST(LevelTutorial, SurvivesAFirstFishThatIsEatenBeforeItIsPresented) {
    Newcomer game;
    ASSERT_TRUE(game.PlayUntil([&] { return game.Get("Greeting").activeSelf(); }));
    // The greeting must have come and gone: this is the gap in which the first fish is already
    // there but not yet presented.
    ASSERT_TRUE(game.PlayUntil([&] { return !game.mask(); }));
    game.fish("First").DealPureDamage(1000);
    // Damage and the kill by the eat module stand in for a bite, and no frame passes before the
    // next check, so the second fish has to be switched on within these calls.
    game.player().modules().GetModule<PlayerEatModule>()->Kill(game.fish("First"));
    EXPECT_TRUE(game.fish("Second").object().activeSelf());
    EXPECT_TRUE(PlayUntilActive(game, "Prey"));
    EXPECT_TRUE(game.PlayUntil([&] { return game.First<LevelCondition>().completed(); }));
}

TEST(LevelTutorial, CannotBeLost) {
    Newcomer game;
    ASSERT_TRUE(PlayUntilActive(game, "Cast/Second"));
    // All hundred blows land without a frame between them, so no healing over time can help.
    for (int blow = 0; blow < 100; ++blow) {
        game.player().DealPureDamage(1000);
    }
    EXPECT_FALSE(game.player().isDead());
}

TEST(LevelTutorial, GoesOnWhenTheGroupEarnsNoUpgrade) {
    for (const bool eaten : {true, false}) {
        SCOPED_TRACE(eaten ? "eaten for too little" : "killed and left");
        Newcomer game;
        // Halved experience keeps the group from paying for level 2 even when it is eaten. In the
        // other case the fish die without being eaten, and the chomper must come all the same.
        game.player().levelModule().xpModifier.AddModifier(&game.player(),
                                                           FloatModifier(0.5f, NumericAction::Multiply));
        ASSERT_TRUE(PlayUntilActive(game, "Cast/Second"));
        if (!eaten) {
            for (const char* name : kGroup) {
                game.fish(name).DealPureDamage(1000);
            }
        }
        EXPECT_TRUE(PlayUntilActive(game, "Cast/Chomper"));
        // Still level 1, which proves that the chomper did not come by way of an upgrade.
        EXPECT_EQ(game.player().level(), 1);
    }
}

TEST(LevelTutorial, WaitsForAnUpgradeThatIsDueOrOpen) {
    Newcomer game;
    ASSERT_TRUE(game.PlayUntil([&] { return game.player().level() == 2; }));
    // AdvanceUntil only lets time pass and taps no card, so the offer stays open and must hold the
    // chomper back for the full 20 seconds.
    EXPECT_FALSE(game.AdvanceUntil([&] { return game.Get("Cast/Chomper").activeSelf(); }, 20));
    EXPECT_FALSE(game.upgrades().isHidden());
}

TEST(LevelTutorial, NoFishAppearsBehindTheGate) {
    for (int seed = 1; seed <= 4; ++seed) {
        Newcomer game(seed);
        ASSERT_TRUE(PlayUntilActive(game, "Prey"));
        const Vector3 gate = game.First<LevelObstacle>().transform().position();
        // The near side of the gate has the smaller z. Standing only 1.2 short of it, the player
        // is so close that a place chosen around it could fall beyond.
        game.player().transform().setPosition(gate + Vector3(0, 1, -1.2f));
        game.fish("First").DealPureDamage(1000);
        for (const char* name : kGroup) {
            EXPECT_LT(game.fish(name).transform().position().z, gate.z) << name << ", seed " << seed;
        }
    }
}

}  // namespace
}  // namespace minnow
