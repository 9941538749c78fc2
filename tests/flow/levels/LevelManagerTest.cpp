/*
 * Plays the level list to its end and beyond, and checks which level and stage come next after
 * wins, relaunches and changed or spoilt saves. The fixture writes small level assets, restarts
 * the game and loads a scene with just a LevelManager, which the tests drive through its
 * singleton. Progress passes from one launch to the next through the saves. The last test runs a
 * whole game and follows where startup leads.
 */
#include "core/scenes/SceneLoadManager.h"
#include "flow/levels/progress/LevelManager.h"
#include "support/TestGame.h"

namespace minnow {

namespace {

using testing::Contains;
using testing::HasSubstr;

/// A manager of its own over main levels a and b, and loop levels x and y.
class LevelProgress : public testing::Test {
protected:
    // An empty list relaunches with the assets as they were. Naming an id again replaces its stage
    // count, as when a is cut from 3 stages to 1.
    void Launch(std::initializer_list<std::pair<const char*, int>> stageCounts) {
        for (const auto& [id, stages] : stageCounts) {
            world.AddAsset(
                fmt::format("data/{}", id),
                fmt::format("{{extends: data/levels/lagoon, id: {}, stagesCount: {}}}", id, stages));
        }
        world.Restart(true);
        world.LoadScene(
            "Levels: {components: {LevelManager: {_levels: [data/a, data/b], _loopLevels: [data/x, "
            "data/y]}}}");
    }
    static LevelManager& levels() { return *LevelManager::instance(); }

    TestWorld world{GameRegistry()};
};

TEST_F(LevelProgress, RunsThroughEveryStageAndThenLoopsForEver) {
    // The number in an id counts the levels finished before it. Loop level x takes two wins each
    // time round, but its stage stays 0.
    const std::vector<std::string> expected = {"Level_a_0 0", "Level_a_0 1", "Level_a_0 2", "Level_b_1 0",
                                               "Level_x_2 0", "Level_x_2 0", "Level_y_3 0", "Level_x_4 0",
                                               "Level_x_4 0", "Level_y_5 0"};
    // Each pass starts from deleted saves, or the second would carry on where the first stopped.
    for (const bool killedAfterEachWin : {false, true}) {
        world.Restart(true);
        std::filesystem::remove_all(world.host.dataFolder / "Saves");
        Launch({{"a", 3}, {"b", 1}, {"x", 2}, {"y", 1}});
        std::vector<std::string> played;
        while (played.size() < expected.size()) {
            played.push_back(fmt::format("{} {}", levels().GetCurrentLevelId(),
                                         levels().GetAndSelectCurrentLevel().stage));
            levels().Complete();
            if (killedAfterEachWin) {
                Launch({});
            }
        }
        EXPECT_EQ(played, expected);
    }
}

TEST_F(LevelProgress, AWinWithNothingSelectedCountsForNothing) {
    Launch({{"a", 1}, {"b", 1}, {"x", 1}, {"y", 1}});
    EXPECT_EQ(levels().GetCurrentLevelConfig()->id, "a");  // which selects nothing
    levels().Complete();
    EXPECT_TRUE(levels().completedLevels().value().empty());
    EXPECT_EQ(levels().GetCurrentLevelConfig()->id, "a");
}

TEST_F(LevelProgress, ALevelThatHasLostStagesIsCompletedByTheWinsItHas) {
    Launch({{"a", 3}, {"b", 1}, {"x", 1}, {"y", 1}});
    levels().SelectNextLevel();
    levels().Complete();
    // One win of three is saved. With a down to a single stage that win is enough, so b comes
    // next.
    Launch({{"a", 1}});
    EXPECT_EQ(levels().GetCurrentLevelId(), "Level_b_1");
}

TEST_F(LevelProgress, ANegativeNumberOfSavedWinsGivesWayToTheBackup) {
    Launch({{"a", 3}, {"b", 1}, {"x", 1}, {"y", 1}});
    // The good value is saved first, so it is what the backup holds when -1 is rejected. Two wins
    // mean that stage 2 is next.
    for (const int wins : {2, -1}) {
        levels().completedLevels().setValue({{"a", wins, false}});
    }
    Launch({});
    EXPECT_EQ(levels().GetAndSelectCurrentLevel().stage, 2);
}

TEST_F(LevelProgress, AGameWithoutLoopLevelsDoesNotLoad) {
    EXPECT_THAT(world.ErrorsOf("Levels: {components: {LevelManager: {_levels: [data/levels/lagoon]}}}"),
                HasSubstr("_loopLevels"));
}

TEST(Startup, LeadsToTheTutorialUntilALevelHasEndedAndThenToTheMenu) {
    TestGame game;
    std::vector<float> bar;
    SceneLoadManager::instance()->onLoadingProgressChange.On(game.levels(),
                                                             [&](float share) { bar.push_back(share); });
    game.Advance(0.9f);
    EXPECT_TRUE(bar.empty());
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Get("Run/LoadingScreen").activeSelf(); }));
    EXPECT_EQ(game.scene(), "tutorial");
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_THAT(bar, Contains(testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f))));
    EXPECT_FLOAT_EQ(bar.back(), 1);

    // A lost level counts as ended too, which moves the next launch from the tutorial to the menu.
    game.Enter("lagoon");
    game.KillPlayer();
    game.Relaunch(true);
    game.Advance(2);
    EXPECT_EQ(game.scene(), "menu");
}

}  // namespace

}  // namespace minnow
