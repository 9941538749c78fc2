/*
 * Brings levels to an end by victory or defeat and checks what is saved, paid, shown and recorded.
 * KillTargets() and KillPlayer() cause the end; the payment for a win can be read at once, while
 * the popups need time to be advanced. Relaunch() reveals what was saved, and its argument `true`
 * stands for an app that was killed. The play time tests read the list of tries that
 * PlayTimeRecorder keeps.
 */
#include <fstream>
#include <set>

#include "engine/analytics/AnalyticsService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/levels/ending/LevelCondition.h"
#include "flow/levels/ending/RestartLevelButton.h"
#include "flow/levels/progress/LevelManager.h"
#include "flow/levels/progress/PlayTimeRecorder.h"
#include "support/Finger.h"
#include "support/TestGame.h"

namespace minnow {

namespace {

constexpr float kPopupSettled = 4;  // seconds from the end of a level

bool IsOpen(const TestGame& game, const char* popup) {
    return !game.Get<BasePopup>(popup).isHidden();
}

TEST(Victory, IsSavedAndPaidAtOnceAndShownAsThePopupOpens) {
    TestGame game{"lagoon"};
    game.KillTargets();
    // No time passes between the last kill and these checks, so the index, the flag and the coins
    // cannot depend on the popup.
    EXPECT_EQ(game.levels().GetLevelIndex(), 1);
    EXPECT_TRUE(LevelManager::tutorialCompleted().value());
    EXPECT_EQ(game.coins(), 1000);

    ASSERT_TRUE(game.AdvanceUntil([&] { return IsOpen(game, "Victory"); }));
    game.Advance(kPopupSettled);
    EXPECT_EQ(game.Get<Text>("Victory/Content/Window/Coins/Amount").text(), "1000");

    Tap(game, "Victory/Content/Window/Menu");
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.scene() == "menu"; }));
    EXPECT_EQ(game.coins(), 1000);
}

TEST(Victory, CountsTheCoinsOfTheWinIntoTheCounterAsThePopupCountsThem) {
    TestGame game{"lagoon"};
    const Text& counter = game.Get<Text>("Hud/Safe/Coins/Counter/Face/Amount");
    const Text& label = game.Get<Text>("Victory/Content/Window/Coins/Amount");
    game.KillTargets();
    ASSERT_TRUE(game.AdvanceUntil([&] { return IsOpen(game, "Victory"); }));
    EXPECT_EQ(counter.text(), "0");
    // Each pass compares both texts at the same moment, and the set keeps distinct amounts only.
    // More than ten of them show that the number counts up rather than jumping to 1000.
    std::set<std::string> countedTogether;
    while (label.text() != "1000") {
        ASSERT_TRUE(game.AdvanceUntil([&] { return label.text() != "0"; }, 2));
        EXPECT_EQ(counter.text(), label.text());
        countedTogether.insert(label.text());
        game.Step();
    }
    EXPECT_GT(countedTogether.size(), 10u);
}

TEST(Victory, WaitsForEveryTargetEvenOneThatIsNotActiveYet) {
    TestGame game;
    game.EnterLagoonWith("Targets: {children: {Late: {extends: templates/fishes/sprat, active: false}}}");
    game.Get<HealthModule>("Targets/Arena/Boss").setAmount(0);
    // The boss is dead, but the target that is not active still holds the level open. Were it
    // overlooked, the level would be won already.
    EXPECT_FALSE(game.First<LevelCondition>().completed());
    game.Get("Targets/Late").SetActive(true);
    game.Get<HealthModule>("Targets/Late").setAmount(0);
    EXPECT_TRUE(game.First<LevelCondition>().completed());
}

TEST(Victory, IsPaidExactlyOnceHoweverThePlayerLeaves) {
    const auto putAway = [](TestGame& game, bool paused) {
        game.host.Send(PauseEvent{paused});
        game.Step();
    };
    // In the third way the app is killed while it is away, so the money has to be saved by the
    // time it has been put away.
    const std::pair<const char*, std::function<void(TestGame&)>> ways[] = {
        {"another scene", [](TestGame& game) { game.Enter("lagoon"); }},
        {"quitting", [](TestGame& game) { game.Relaunch(); }},
        {"put away and killed", [&](TestGame& game) { putAway(game, true), game.Relaunch(true); }},
        {"put away and back", [&](TestGame& game) { putAway(game, true), putAway(game, false); }},
    };
    for (const auto& [way, leave] : ways) {
        // Each of the four ways is tried 0.1 seconds and 4 seconds after the win, which makes
        // eight runs.
        for (const float after : {0.1f, kPopupSettled}) {
            SCOPED_TRACE(fmt::format("{} after {} s", way, after));
            TestGame game{"lagoon"};
            game.KillTargets();
            // The kills have won the level already, so this second completion must not pay again.
            game.First<LevelCondition>().Complete();
            game.Advance(after);
            leave(game);
            game.Advance(kPopupSettled);
            // The last relaunch reads the coins back from what was saved, so a payment that lived
            // only in memory, or one repeated on start, would show up.
            game.Relaunch();
            EXPECT_EQ(game.coins(), 1000);
            EXPECT_EQ(game.levels().GetLevelIndex(), 1);
        }
    }
}

TEST(Defeat, PaysItsConsolationAndLetsThePlayerTryAgain) {
    TestGame game{"lagoon"};
    game.KillPlayer();
    game.Advance(kPopupSettled);
    EXPECT_EQ(game.coins(), 250);
    EXPECT_EQ(game.Get<Text>("Defeat/Content/Window/Coins/Amount").text(), "250");
    std::ifstream events(game.host.dataFolder / AnalyticsService::kFileName);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(events), {}),
                testing::HasSubstr("Level_lagoon_0_PlayerDie"));

    Tap(game, "Defeat/Content/Window/Retry");
    game.Step(2);
    EXPECT_FALSE(game.player().isDead());
    EXPECT_EQ(game.levels().GetLevelIndex(), 0);
    game.KillTargets();
    game.Advance(kPopupSettled);
    // The consolation of 250 is kept and the win adds its full 1000, so a retry costs the player
    // nothing.
    EXPECT_EQ(game.coins(), 1250);
}

TEST(Defeat, OffersNoRestartInALevelThatIsAlsoWon) {
    for (const bool diesFirst : {false, true}) {
        TestGame game{"lagoon"};
        // The Ref turns empty once its object is destroyed, so after Restart() it tells whether
        // this is still the same scene.
        const Ref<PlayerView> player = game.player();
        diesFirst ? game.KillPlayer() : game.KillTargets();
        game.Advance(0.5f);
        diesFirst ? game.KillTargets() : game.KillPlayer();
        EXPECT_TRUE(IsOpen(game, "Defeat"));
        EXPECT_FALSE(game.Get("Defeat/Content/Window/Retry").activeInHierarchy());

        game.Get<RestartLevelButton>("Defeat/Content/Window/Retry").Restart();
        game.Advance(kPopupSettled);
        EXPECT_TRUE(player) << "the scene was restarted";
        // Both ends pay, in either order: 1000 + 250.
        EXPECT_EQ(game.coins(), 1250);
    }
}

TEST(LevelEnding, ClosesTheSettingsAndTheUpgradesForGood) {
    for (const auto end : {&TestGame::KillTargets, &TestGame::KillPlayer}) {
        TestGame game{"lagoon"};
        Tap(game, "Hud/Safe/Settings");
        ASSERT_TRUE(IsOpen(game, "SettingsPopup"));
        (game.*end)();
        // Show() is called directly here, past any button, and must still open nothing.
        game.Get<BasePopup>("SettingsPopup").Show();
        game.upgradePopup().Show();
        EXPECT_FALSE(IsOpen(game, "SettingsPopup"));
        EXPECT_TRUE(game.upgradePopup().isHidden());
    }
}

TEST(LevelEnding, SettingsOpenedAsAnOfferComesCoverTheCoinsThatTheOfferRaises) {
    TestGame game{"lagoon"};
    game.player().levelModule().LevelUp();
    Tap(game, "Hud/Safe/Settings");
    game.Advance(4);
    ASSERT_TRUE(IsOpen(game, "SettingsPopup"));
    ASSERT_FALSE(game.upgradePopup().isHidden());
    const auto& coins = game.Get<Canvas>("Hud/Safe/Coins/Counter");
    // The override is checked first, since the order of a nested canvas has no effect without it
    // and the comparison would prove nothing.
    ASSERT_TRUE(coins.overrideSorting());
    EXPECT_LT(coins.sortingOrder(), game.Get<Canvas>("SettingsPopup").sortingOrder());
}

TEST(PlayTime, EachTryIsSavedAsItEndsWithItsUnpausedSeconds) {
    TestGame game{"lagoon"};
    game.Advance(1);
    game.Get<BasePopup>("SettingsPopup").Show();
    game.Advance(3);
    game.KillPlayer();
    game.Enter("lagoon");
    game.Advance(2);
    game.KillTargets();

    // Both tries must have been saved before this kill. The first lasted 4 seconds, but for 3 of
    // them the settings were open and the game paused, which leaves 1.
    game.Relaunch(true);
    game.Enter("lagoon");
    const auto lagoonFor = [](float seconds) {
        return testing::FieldsAre("lagoon", testing::FloatNear(seconds, 0.1f));
    };
    EXPECT_THAT(game.First<PlayTimeRecorder>().tryPlayTimes().value(),
                testing::ElementsAre(lagoonFor(1), lagoonFor(2)));
}

TEST(PlayTime, TheListKeepsOnlyTheLatestTries) {
    TestGame game{"lagoon"};
    auto& tries = game.First<PlayTimeRecorder>().tryPlayTimes();
    tries.setValue(std::vector<PlayTimeRecorder::Try>(PlayTimeRecorder::kTriesKept, {"old", 5.0f}));
    // Marks the first entry of a list that is already full. The defeat then adds a try, and a
    // front that reads "old" shows that it was the oldest that went.
    tries.Change([](auto& list) { list.front() = {"oldest", 5.0f}; });
    game.KillPlayer();
    const auto& kept = tries.value();
    ASSERT_EQ(kept.size(), PlayTimeRecorder::kTriesKept);
    EXPECT_THAT(kept.front(), testing::FieldsAre("old", 5.0f));
    EXPECT_THAT(kept.back(), testing::FieldsAre("lagoon", testing::_));
}

TEST(PlayTime, ATutorialTryIsFiledUnderTheTutorial) {
    TestGame game{"tutorial"};
    game.KillTargets();
    game.Advance(1);
    EXPECT_THAT(game.First<PlayTimeRecorder>().tryPlayTimes().value(),
                testing::ElementsAre(testing::FieldsAre("tutorial", testing::_)));
}

}  // namespace

}  // namespace minnow
