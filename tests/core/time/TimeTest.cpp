/*
 * Checks date parsing, the formatting of time spans, and a clock that is fetched from the web. The
 * fetcher cases replace the host's web client with a scripted one, whose answer can be changed
 * while a request is under way. World time is then advanced, and the recorded request times show
 * when the fetcher asked again.
 */
#include "core/RegisterCore.h"
#include "core/time/TimeFetcher.h"
#include "core/time/TimeUtilities.h"
#include "engine/host/WebClient.h"
#include "engine/scene/Time.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

using namespace std::chrono;
using testing::DoubleNear;
using testing::Pointwise;

constexpr DateTime kWednesday = sys_days(2024y / 5 / 1) + 15h;

TEST(DateTime, ReadsOffsetsAndFractionsAndNothingElse) {
    // 17:30 at two and a half hours ahead is 15:00 UTC. The seventh digit of the fraction is cut
    // off, not rounded.
    EXPECT_EQ(ParseDateTime("2024-05-01T17:30:00.1234567+02:30"), kWednesday + 123456us);
    // An offset may cross midnight: 23:00 plus 16 hours is 15:00 on the next day.
    EXPECT_EQ(ParseDateTime("2024-04-30T23:00:00.5-16:00"), kWednesday + 500ms);
    EXPECT_EQ(ParseDateTime(FormatDateTime(kWednesday + 7us)), kWednesday + 7us);
    // Refused in turn: nothing at all, no offset, a day that 2023 lacks, hour 24, a short offset,
    // trailing text and a signed year.
    for (const char* text : {"", "2024-05-01T15:00:00", "2023-02-29T15:00:00Z", "2024-05-01T24:00:00Z",
                             "2024-05-01T15:00:00+2", "2024-05-01T15:00:00Z!", "-024-05-01T15:00:00Z"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

TEST(TimeUtilities, WeeksAndCountdowns) {
    // Weeks begin on Sunday. The time of day is kept, so the result is Sunday at 15:00, and a
    // Sunday is its own start.
    EXPECT_EQ(TimeUtilities::GetStartOfWeek(kWednesday), kWednesday - days(3));
    EXPECT_EQ(TimeUtilities::GetStartOfWeek(kWednesday + days(4)), kWednesday + days(4));
    EXPECT_EQ(TimeUtilities::FormatTimeSpan(59s, false), "00H:00M");
    EXPECT_EQ(TimeUtilities::FormatTimeSpan(25h + 1min, true), ":1D:01H:01M:00S");
    // The timer shows minutes and seconds only, so the full hour is dropped.
    EXPECT_EQ(TimeUtilities::FormatTimer(1h + 2min + 3s), "02:03");
    // Rounding happens before the split into minutes, which gives 01:00 and not 00:60.
    EXPECT_EQ(TimeUtilities::FormatTimer(59.9996f), "01:00");
    // A span that is already over reads as nothing left.
    EXPECT_EQ(TimeUtilities::FormatTimeSpan(-1h - 2min, true), "00H:00M:00S");
    EXPECT_EQ(TimeUtilities::FormatTimer(-3s), "00:00");
    EXPECT_EQ(TimeUtilities::FormatTimer(-0.5f), "00:00");
}

/// Answers every request with whatever `answer` is by then, and notes when each was made.
struct ScriptedWeb final : WebClient {
    struct Request final : WebRequest {
        explicit Request(ScriptedWeb& web) : web(web) {}
        // An empty answer means that the request is still pending.
        std::optional<WebResponse> Poll() override { return web.answer; }
        ScriptedWeb& web;
    };

    std::unique_ptr<WebRequest> Get(const std::string&) override {
        requestTimes.push_back(Time::time());
        return std::make_unique<Request>(*this);
    }

    std::optional<WebResponse> answer;
    std::vector<double> requestTimes;
};

class TimeFetcherTest : public testing::Test {
protected:
    TimeFetcherTest() { world.host.devices.web = &web; }

    TimeFetcher& Start(const std::string& fields = "{_host: time.test}") {
        world.LoadScene("Clock: {components: {TimeFetcher: " + fields + "}}");
        return *TimeFetcher::instance();
    }
    void Answer(DateTime time) {
        web.answer = WebResponse{.body = R"({"datetime": ")" + FormatDateTime(time) + "\"}"};
    }

    // Declared before the world, so it is destroyed after it. The host and open requests point to
    // this client.
    ScriptedWeb web;
    TestWorld world{RegisterCore};
};

TEST_F(TimeFetcherTest, WithoutAHostItIsTheDeviceClockPlusTheSavedOffset) {
    Start("{}").AddCheatTime(3600);
    world.Restart(true);
    TimeFetcher& clock = Start("{}");
    world.Advance(3);
    // The offset of 3600 seconds was added before the restart, so it must have been saved. Without
    // a host no request is made.
    EXPECT_EQ(clock.now(), world.host.utcNow() + 1h);
    clock.ResetCheatTime();
    EXPECT_EQ(clock.now(), world.host.utcNow());
    EXPECT_THAT(web.requestTimes, testing::IsEmpty());
}

TEST_F(TimeFetcherTest, AnAnswerIsCarriedOnUntilTheNextAndASecondFetcherStaysIdle) {
    Answer(kWednesday);
    TimeFetcher& clock = Start();
    world.Step();
    world.host.PassTime(10);
    EXPECT_EQ(clock.now(), kWednesday + 10s);
    // 15:00 leaves nine hours to midnight, less the ten seconds that have passed. Unlike
    // GetStartOfWeek above, the current week starts at midnight.
    EXPECT_EQ(TimeUtilities::GetTimeUntilNextDay(), 9h - 10s);
    EXPECT_EQ(TimeUtilities::GetStartOfCurrentWeek(), sys_days(2024y / 4 / 28));

    // Loads a second fetcher, but the first remains the instance. If the newcomer made requests
    // too, the list below would have more than three entries.
    EXPECT_EQ(&Start(), &clock);
    world.Advance(2);
    Answer(kWednesday - 1h);
    ASSERT_TRUE(world.AdvanceUntil([&] { return clock.lastFetchedTime() != kWednesday; }, 30));
    // A new answer replaces the running time even when that sets the clock back.
    EXPECT_EQ(clock.now(), kWednesday - 1h);
    EXPECT_THAT(web.requestTimes, Pointwise(DoubleNear(0.1), {0, 1, 26}));
}

TEST_F(TimeFetcherTest, FailuresAreRetriedEverMoreSlowlyUpToThePeriod) {
    web.answer = {.error = "unreachable"};
    TimeFetcher& clock = Start();
    world.Advance(85);
    // The gaps double through 1, 2, 4, 8 and 16 seconds. The next would be 32 but is held at the
    // period of 25.
    EXPECT_THAT(web.requestTimes, Pointwise(DoubleNear(0.3), {0, 1, 3, 7, 15, 31, 56, 81}));
    EXPECT_EQ(clock.onFailedWebRequest.dispatchCount(), 8);
    EXPECT_FALSE(clock.isFetched());
}

TEST_F(TimeFetcherTest, CallersShareTheOneRequestUnderWay) {
    TimeFetcher& clock = Start();
    std::vector<DateTime> told;
    for (int caller = 0; caller < 2; ++caller) {
        world.Advance(2);
        clock.GetTime(clock, [&](DateTime time) { told.push_back(time); });
    }
    // The request has had no answer yet, so both callers wait for it instead of starting their
    // own.
    EXPECT_EQ(web.requestTimes.size(), 1);
    Answer(kWednesday);
    world.Advance(30);
    EXPECT_THAT(told, testing::ElementsAre(kWednesday, kWednesday));
}

TEST_F(TimeFetcherTest, AnUnreadableAnswerIsPassedOver) {
    TimeFetcher& clock = Start();
    // Not JSON, not an object, not a string, and not a date. Each gets long enough for one more
    // request.
    for (const char* body : {"<html>", "[]", R"({"datetime": 5})", R"({"datetime": "soon"})"}) {
        web.answer = {.body = body};
        world.Advance(1.1f);
    }
    EXPECT_FALSE(clock.isFetched());
    EXPECT_EQ(clock.onFailedWebRequest.dispatchCount(), 0);
    Answer(kWednesday);
    // An unreadable body does not lengthen the wait as a failed request does. With doubled gaps
    // the next request would come too late for this limit.
    EXPECT_TRUE(world.AdvanceUntil([&] { return clock.isFetched(); }, 1.1f));
}

}  // namespace
}  // namespace minnow
