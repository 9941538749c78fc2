/*
 * Runs the real web client against a local TLS server, to check that the clock takes its time from
 * a server it can verify and that refused or bad answers end in a telling error. ErrorOf starts a
 * server and trusts its certificate; ErrorAt polls one request to its end and returns the error,
 * which is empty on success.
 */
#include "app/TlsServer.h"
#include "core/RegisterCore.h"
#include "core/time/TimeFetcher.h"
#include "platform/web/CurlWebClient.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

std::string ErrorAt(const std::string& url, WebLimits limits) {
    const std::unique_ptr<WebRequest> request = CurlWebClient(std::move(limits)).Get(url);
    for (;; std::this_thread::sleep_for(1ms)) {
        if (const std::optional<WebResponse> response = request->Poll()) {
            return response->error;
        }
    }
}

std::string ErrorOf(const TlsServer::Setup& setup, WebLimits limits = {}) {
    const TlsServer server(setup);
    limits.trustedCertificates = server.certificate();
    return ErrorAt("https://" + server.host(), limits);
}

TEST(InternetClock, TakesItsTimeFromAVerifiedServer) {
    const TlsServer server({.path = "/api/timezone/Etc/UTC",
                            .body = R"({"day": 3, "datetime": "2024-05-01T12:20:30.25+02:00"})"});
    CurlWebClient web({.trustedCertificates = server.certificate()});
    TestWorld world{RegisterCore};
    world.host.devices.web = &web;
    world.LoadScene("Clock: {components: {TimeFetcher: {_host: '" + server.host() + "'}}}");

    const Ref<TimeFetcher> clock = TimeFetcher::instance();
    // Failure ends the wait too, so a refused request shows as a wrong time.
    while (!clock->isFetched() && !clock->onFailedWebRequest.dispatchedAtLeastOnce()) {
        std::this_thread::sleep_for(1ms);
        world.Step();
    }
    // The server's 12:20:30.25 is two hours ahead of UTC.
    EXPECT_EQ(FormatDateTime(clock->now()), "2024-05-01T10:20:30.250000Z");
}

TEST(WebRequests, FailUnlessTheServerProvesWhoItIs) {
    const TlsServer stranger({});
    EXPECT_THAT(ErrorAt("https://" + stranger.host(), {}), HasSubstr("certificate"));
    EXPECT_THAT(ErrorAt("http://" + stranger.host(), {}), HasSubstr("protocol"));
    EXPECT_THAT(ErrorOf({.certifiedAddress = "127.0.0.2"}), HasSubstr("certificate"));
}

TEST(WebRequests, FailOnABadStatusALongAnswerOrSilence) {
    EXPECT_THAT(ErrorOf({.status = 503}), HasSubstr("503"));
    // Five bytes just fit a limit of 5; the sixth breaks it.
    EXPECT_EQ(ErrorOf({.body = "12345"}, {.maxBodySize = 5}), "");
    EXPECT_THAT(ErrorOf({.body = "123456"}, {.maxBodySize = 5}), HasSubstr("longer"));
    EXPECT_THAT(ErrorOf({.answers = false}, {.timeout = 100ms}), HasSubstr("Timeout"));
}

}  // namespace
}  // namespace minnow
