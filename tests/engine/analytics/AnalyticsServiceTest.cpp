/*
 * Sends one event while the log is nearly full, then checks that the old file was moved aside
 * whole and that the new one holds a single line of JSON.
 */
#include "engine/analytics/AnalyticsService.h"
#include "engine/storage/Json.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

TEST(AnalyticsService, AFullFileMakesWayAndEachEventIsOneLine) {
    TemporaryFolder folder;
    TestWorld world;
    world.host.dataFolder = folder.path();
    // Only ten bytes are left, fewer than the event's line needs.
    const std::string full(AnalyticsService::kMaxFileSize - 10, 'x');
    folder.Write("analytics.log", full);

    AnalyticsService::current().SendDesignEvent("two\n\"lines\"");
    const std::string line = folder.Read("analytics.log");
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    EXPECT_EQ(*Json::Parse(line).value().Find("design")->As<std::string>(), "two\n\"lines\"");
    EXPECT_TRUE(folder.Read("analytics.log.1") == full);
}

}  // namespace
}  // namespace engine
