/*
 * Plays the game through RunPlaytest and judges the report that comes back: how the tries ended,
 * what was earned, whether play stalled, and a checksum for comparing one game with another.
 * Options give the goal, scene, seed and style of play. Some tests play a changed copy of the
 * shipped content from a temporary folder, and others read back the saves that a run left.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/saves/SavePaths.h"
#include "engine/host/Host.h"
#include "engine/storage/SaveStore.h"
#include "flow/levels/progress/LevelManager.h"
#include "playtest/Playtest.h"
#include "support/TemporaryFolder.h"

namespace minnow {
namespace {

using Goal = Options::Goal;
using Style = Options::Style;
using testing::ElementsAre;

// Adds the whole report to the failure message, since a bare "not passed" would not tell what went
// wrong.
MATCHER(Passed, "") {
    *result_listener << arg.ToJson();
    return arg.passed();
}

/// The coarsest frame rate that the game is meant for, which is the quickest to play through.
Options Until(Goal goal, int count = 1) {
    Options options;
    options.goal = goal;
    options.goalCount = count;
    options.fps = 30;
    return options;
}

/// The shipped content, and a scene "variant" that is the lagoon with further objects or overrides.
void CopyContent(const TemporaryFolder& folder, const std::string& lagoonObjects) {
    copy(ResourceFolder() / "content", folder.path(), std::filesystem::copy_options::recursive);
    // Only the first line gets its indent here. A second object, like Stage in the defeat test,
    // must bring its own two spaces to become a child of the scene.
    folder.Write("scenes/variant.yaml", "extends: scenes/lagoon\nchildren:\n  " + lagoonObjects);
}

class PlaythroughAtFrameRate : public testing::TestWithParam<int> {};

TEST_P(PlaythroughAtFrameRate, TheFirstLevelIsWonAndPaid) {
    Options options = Until(Goal::Wins);
    options.scene = "lagoon";
    options.fps = GetParam();
    const Report report = RunPlaytest(options);

    ASSERT_THAT(report, Passed());
    EXPECT_GE(report.coins, 1000);
    // The last try is judged, as the ones before it may have been lost.
    EXPECT_GE(report.tries.back().offerTimes.size(), 4U);
    EXPECT_TRUE(report.tries.back().bossStart);
}

INSTANTIATE_TEST_SUITE_P(, PlaythroughAtFrameRate, testing::Values(30, 60, 144),
                         testing::PrintToStringParamName());

class PlaythroughOfTutorial : public testing::TestWithParam<Style> {};

TEST_P(PlaythroughOfTutorial, EndsAtTheFirstTryWithItsCheckpointsInOrder) {
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        // A fresh folder for each seed keeps the checkpoints of one run out of the next, because
        // the list below has to match exactly.
        const TemporaryFolder saves;
        Options options = Until(Goal::Tutorial);
        options.style = GetParam();
        options.seed = seed;
        options.saves = saves.path();
        const Report report = RunPlaytest(options);

        ASSERT_THAT(report, Passed());
        ASSERT_EQ(report.tries.size(), 1U);
        // One from the experience bar, and the gate's gift before the boss.
        EXPECT_EQ(report.tries[0].offersEarned, 2);
        EXPECT_EQ(report.tries[0].offerTimes.size(), 2U);
        auto sent = SaveStore(saves.path())
                        .File(SavePaths::appAnalyticsFile)
                        .Read<std::vector<std::string>>("Checkpoint");
        // Menu checkpoints may fall anywhere in the list; erase_if drops them and keeps the others
        // in order.
        std::erase_if(sent, [](const std::string& name) { return name.starts_with("Menu"); });
        EXPECT_THAT(
            sent, ElementsAre("FirstLaunch", "Tutorial_Start", "FirstTutorialFish_Start",
                              "FirstTutorialFish_Complete", "SecondTutorialFish_Start",
                              "SecondTutorialFish_Complete", "BossTutorial_Start", "BossTutorial_Complete"));
    }
}

INSTANTIATE_TEST_SUITE_P(, PlaythroughOfTutorial, testing::Values(Style::Careful, Style::Careless),
                         [](const auto& test) {
                             // gtest takes only letters, digits and underscores in a test name, so
                             // each style is spelt out.
                             return test.param == Style::Careful ? "Careful" : "Careless";
                         });

TEST(Playthrough, EmptySavesLeadThroughEveryStageToALoopWin) {
    const Report report = RunPlaytest(Until(Goal::Loop));

    ASSERT_THAT(report, Passed());
    EXPECT_EQ(report.tries.front().kind, Try::Kind::Tutorial);
    std::set<std::pair<std::string, int>> stagesWon;
    for (const Try& entry : report.tries) {
        if (entry.won() && entry.kind == Try::Kind::Main) {
            // emplace answers false in `second` when the pair is already in the set, which is how
            // a stage won twice is caught.
            EXPECT_TRUE(stagesWon.emplace(entry.scene, entry.stage).second)
                << entry.scene << " came round again";
            // Winning stage 3 of a scene needs stage 2 of that same scene in the set already;
            // stage 1 needs nothing before it.
            EXPECT_TRUE(entry.stage == 1 || stagesWon.contains({entry.scene, entry.stage - 1}))
                << entry.scene;
        }
    }
}

TEST(Playthrough, ALevelThatIsGoneToStraightCountsItsWinForItself) {
    const TemporaryFolder saves;
    Options options = Until(Goal::Wins);
    options.scene = "kelp";
    options.saves = saves.path();
    ASSERT_THAT(RunPlaytest(options), Passed());

    const auto records = SaveStore(saves.path())
                             .File(SavePaths::gameDefaultFile)
                             .Read<std::vector<LevelManager::LevelSave>>("CompleteLevels");
    // Exactly one record means that the win was booked under the level played and under no other.
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].levelId, "kelp");
    EXPECT_EQ(records[0].completedCount, 1);
}

TEST(Playthrough, TheSeedDecidesTheGameAndPicturesDoNot) {
    const TemporaryFolder shots;
    Options options = Until(Goal::Seconds, 40);
    options.scene = "lagoon";
    options.size = {135, 240};
    const std::uint64_t checksum = RunPlaytest(options).checksum;
    // The same options twice must give the same game, so nothing that differs between two runs may
    // steer it.
    EXPECT_EQ(RunPlaytest(options).checksum, checksum);

    options.shots = shots.path();
    // The folder for pictures is the one change here, so taking them must leave the game as it
    // was.
    EXPECT_EQ(RunPlaytest(options).checksum, checksum);
    EXPECT_TRUE(exists(shots.path() / "end.png"));

    // A slow hand plays another game, but again the same one for the same seed.
    options.shots.clear();
    options.reaction = 0.6;
    const std::uint64_t slowChecksum = RunPlaytest(options).checksum;
    EXPECT_EQ(RunPlaytest(options).checksum, slowChecksum);
    EXPECT_NE(slowChecksum, checksum);

    // With the reaction back at its default and no pictures, the seed is all that differs from the
    // first run, so a new checksum is its doing.
    options.reaction.reset();
    ++options.seed;
    EXPECT_NE(RunPlaytest(options).checksum, checksum);
}

TEST(Playthrough, ADefeatPaysAndLeadsToAFreshTry) {
    const TemporaryFolder content;
    // A fish of level 12 near the origin and a damage modifier of 5 on the first stage make sure
    // that a careless player dies within the 90 seconds.
    CopyContent(content,
                "Killer: {extends: templates/fishes/volt, position: [0, 1, -3], components: {CharacterView: "
                "{_level: 12}}}\n"
                "  Stage: {components: {PlayerStageModifier: {_stages: [{getDamageModifier: 5}]}}}");
    Options options = Until(Goal::Seconds, 90);
    options.content = content.path();
    options.scene = "variant";
    options.style = Style::Careless;
    const Report report = RunPlaytest(options);

    ASSERT_THAT(report, Passed());
    // The goal is a length of play, so the run goes on after a death. Without a second try the
    // look at tries[1] below would run past the end, hence the ASSERT.
    ASSERT_GE(report.tries.size(), 2U);
    EXPECT_EQ(report.tries[0].ended, Try::Ending::Died);
    EXPECT_EQ(report.tries[1].scene, "variant");
    // More than a second in control shows that the new try was really played and not just opened.
    EXPECT_GT(report.tries[1].secondsInControl, 1);
    EXPECT_GE(report.coins, 250);
}

TEST(Playthrough, ALevelWithNothingToEatIsReportedAsAStall) {
    const TemporaryFolder content;
    // Switching off the lagoon's fishes leaves the goal of one win out of reach, so the run can
    // end only by noticing that it gets nowhere.
    CopyContent(content, "Fishes: {active: false}");
    Options options = Until(Goal::Wins);
    options.content = content.path();
    options.scene = "variant";
    options.style = Style::Careless;
    const Report report = RunPlaytest(options);

    EXPECT_TRUE(report.stalled);
    EXPECT_FALSE(report.passed());
}

TEST(Playthrough, APauseThatNothingOnScreenReleasesIsReportedAtOnce) {
    const TemporaryFolder content;
    // With blocksRaycasts off, the popup's content takes no touches, so the player cannot choose
    // anything to end the pause that the popup brings.
    CopyContent(content,
                "UpgradePopup: {children: {Content: {components: {CanvasGroup: {blocksRaycasts: false}}}}}");
    Options options = Until(Goal::Seconds, 60);
    options.content = content.path();
    options.scene = "variant";

    EXPECT_TRUE(RunPlaytest(options).stalled);
}

TEST(Playthrough, AMonkeyBreaksNothing) {
    for (const char* scene : {"", "menu", "lagoon"}) {
        Options options = Until(Goal::Seconds, 240);
        options.style = Style::Monkey;
        options.scene = scene;
        const Report report = RunPlaytest(options);
        EXPECT_THAT(report, Passed()) << scene;
        // It leaves levels and restarts them; each try but the one under way says how it ended.
        for (std::size_t i = 0; i + 1 < report.tries.size(); ++i) {
            // The loop stops before the last try. Its bound is written as i + 1, since size() - 1
            // would wrap round to a huge number for an empty list.
            EXPECT_NE(report.tries[i].ended, Try::Ending::Open) << scene << " " << i;
        }
    }
}

}  // namespace
}  // namespace minnow
