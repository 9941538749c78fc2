/*
 * Checks analytics by its two outputs in the data folder: the log of what reached the service, and
 * the save file that remembers what was sent. Most tests call Launch, send something and step the
 * world, since the service becomes ready only in a later frame. Both outputs are read from disk
 * after the act, and they outlast a Launch, which lets a test play several runs of one install.
 */
#include <fstream>

#include "core/RegisterCore.h"
#include "core/modules/Modules.h"
#include "core/saves/TheSaveProperty.h"
#include "engine/inject/Container.h"
#include "services/RegisterServices.h"
#include "services/analytics/BaseAnalytics.h"
#include "services/analytics/IAnalyticsExtesions.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

class Analytics : public testing::Test {
protected:
    // Restarts the world but keeps its data folder. The module is fetched after a second, empty
    // scene has been loaded, so it has to work beyond the scene that set it up. Nothing has been
    // stepped yet, so the service isn't ready on return.
    IAnalytics& Launch() {
        world.Restart();
        world.LoadScene(
            "Run: {components: {CrossSceneContainer: {}, CrossSceneInstancesBinder: {}, SaveManager: {}}}");
        world.LoadScene("{}");
        return *Modules::Get<IAnalytics>();
    }

    /// All that has reached the service, with checkpoints marked by a "!".
    Names Received() {
        Names names;
        // If the log doesn't exist yet, the loop reads no line and the list is empty. Each line
        // must hold either "design" or "checkpoint".
        std::ifstream file(world.host.dataFolder / "analytics.log");
        for (std::string line; std::getline(file, line);) {
            const Json event = Json::Parse(line).value();
            const Json* design = event.Find("design");
            names.push_back(design ? *design->As<std::string>()
                                   : "!" + *event.Find("checkpoint")->As<std::string>());
        }
        return names;
    }

    // Opens the file anew at each call, so it shows what was really stored and not what a model
    // holds in memory.
    Names OnDisk(const char* key) {
        return SaveFile(world.host.dataFolder / SavePaths::appAnalyticsFile).Read<Names>(key);
    }

    TestWorld world{RegisterCore, RegisterServices};
};

// What was held goes out with design events before checkpoints, each kind in the order it was
// sent, so "Start" comes after both deaths. The second "Start" is dropped, and "FirstLaunch" is
// added by the service itself. SendEvent("Die", "Level_1") and the design event "Level_1_Die" give
// the same name.
TEST_F(Analytics, EverythingIsHeldUntilTheServiceIsReadyAndThenSentInOrder) {
    IAnalytics& analytics = Launch();
    analytics.SendCheckpoint("Start");
    analytics.SendEvent("Die", "Level_1");
    analytics.SendCheckpoint("Start");
    analytics.SendDesignEvent("Level_1_Die");
    // This handler's event arrives first: it is sent before the held ones go out.
    analytics.loaded.On(&analytics, [&] { analytics.SendDesignEvent("Loaded"); });
    EXPECT_FALSE(analytics.isLoaded());
    EXPECT_THAT(Received(), ElementsAre());

    world.Step();
    EXPECT_THAT(Received(), ElementsAre("Loaded", "Level_1_Die", "Level_1_Die", "!Start", "!FirstLaunch"));
    EXPECT_THAT(OnDisk("Design"), ElementsAre("Loaded", "Level_1_Die", "Level_1_Die"));
}

// The second run adds nothing. "Draw" and "Menu_Draw" count as two events, and the checkpoint
// "Draw" is remembered apart from the event "Draw".
TEST_F(Analytics, CheckpointsAndOnceOnlyEventsCountOncePerInstall) {
    for (int run = 0; run < 2; ++run) {
        IAnalytics& analytics = Launch();
        world.Step();
        analytics.SendCheckpoint("Boss");
        IAnalyticsExtesions::SendEventOnlyOnce(analytics, "Draw");
        IAnalyticsExtesions::SendEventOnlyOnce(analytics, "Draw", "Menu");
        IAnalyticsExtesions::SendCheckpointOnlyOnce(analytics, "Draw");
    }
    EXPECT_THAT(Received(), ElementsAre("!FirstLaunch", "!Boss", "Draw", "Menu_Draw", "!Draw"));
}

// Sends "0" up to kept + 1, two more than fit, so "0" and "1" drop out and "2" is the oldest left.
// "FirstLaunch" is a checkpoint and takes no place in this history.
TEST_F(Analytics, OnlyTheLatestDesignEventsAreKept) {
    IAnalytics& analytics = Launch();
    world.Step();
    const std::size_t kept = BaseAnalytics::kDesignHistory;
    for (std::size_t sent = 0; sent < kept + 2; ++sent) {
        analytics.SendDesignEvent(std::to_string(sent));
    }
    const Names saved = OnDisk("Design");
    ASSERT_EQ(saved.size(), kept);
    EXPECT_EQ(saved.front(), "2");
    EXPECT_EQ(saved.back(), std::to_string(kept + 1));
}

// Two writers share one file here. If either stored an old copy of the whole file, the other's key
// would be lost.
TEST_F(Analytics, ASavedPropertyInTheSameFileUndoesNothing) {
    IAnalytics& analytics = Launch();
    TheSaveProperty<Names> tries("Tries", SavePaths::appAnalyticsFile);
    tries.setValue({"reef"});
    world.Step();
    analytics.SendCheckpoint("Boss");
    world.world().Quit();
    EXPECT_THAT(OnDisk("Checkpoint"), ElementsAre("FirstLaunch", "Boss"));
    EXPECT_THAT(OnDisk("Tries"), ElementsAre("reef"));
}

// The checkpoint is logged and saved at once, before the channel has loaded, and its repeat is
// dropped. Loading ends between 3.4 and 3.6 s, and even then nothing reaches the service's log.
TEST_F(Analytics, TheDebugChannelOnlyLogsAndLoadsLate) {
    world.LoadScene("Installers: {components: {DebugAnalyticsInstaller: {}}}");
    const Ref<IAnalytics> analytics = Scenes::current().container().Resolve<IAnalytics>();
    analytics->SendCheckpoint("Boss");
    analytics->SendCheckpoint("Boss");
    EXPECT_THAT(world.log, testing::Contains("[Analytics] [Checkpoint] Boss").Times(1));
    EXPECT_THAT(OnDisk("Checkpoint"), ElementsAre("Boss"));

    world.Advance(3.4f);
    EXPECT_FALSE(analytics->isLoaded());
    world.Advance(0.2f);
    EXPECT_TRUE(analytics->isLoaded());
    EXPECT_THAT(Received(), ElementsAre());
}

}  // namespace
}  // namespace minnow
