/*
 * Keeps a clock that is set by a web service and carried on by the host's steady clock. `GetTime`
 * and the `Refresh` loop both go through `Request`, which lets one `Fetch` run at a time. `Fetch`
 * polls once a frame and retries until a request succeeds, then `ProcessTimeResponse` sets the
 * clock, tells the signal's listeners and last calls those who wait in `_waiting`. `now` adds the
 * saved cheat seconds to whichever clock is in use.
 */
#include "core/time/TimeFetcher.h"

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/host/WebClient.h"
#include "engine/scene/Object.h"
#include "engine/scene/RunScoped.h"

namespace minnow {
namespace {

using namespace std::chrono;

constexpr float kShortestWait = 1;    // seconds between requests until the first answer, and before a retry
constexpr float kDefaultPeriod = 25;  // seconds; bounds the retries when there is no refresh period

// Broken JSON, a missing field and an unreadable date all come out as nothing.
std::optional<DateTime> TimeIn(const std::string& jsonResponse) {
    const std::optional<Json> answer = Json::Parse(jsonResponse);
    const Json* datetime = answer ? answer->Find("datetime") : nullptr;
    return datetime ? JsonCodec<DateTime>::Read(*datetime) : std::nullopt;
}

}  // namespace

void TimeFetcher::Describe(Fields<TimeFetcher>& fields) {
    // What is injected in its own scene may already ask the time.
    fields.Order(kInjectionOrder - 1);
    fields.Data("_host", &TimeFetcher::_host);
    fields.Data("_updateInterval", &TimeFetcher::_updateInterval);
    // The host is pasted in front of the path in `timeApiUrl`, where one of these characters would
    // change which part of the URL is the host. An empty host passes and means no service.
    fields.Check(
        [](const TimeFetcher& self) { return self._host.find_first_of("/?#@ ") == std::string::npos; },
        "_host must be a bare host name, such as time.example.org");
}

Ref<TimeFetcher> TimeFetcher::instance() {
    return RunScoped<Ref<TimeFetcher>>();
}

DateTime TimeFetcher::now() const {
    const Host& host = Application::host();
    // With an answer of 10:00:00 and 90 seconds on the steady clock since, this is 10:01:30,
    // whatever the device's clock says.
    const DateTime time = _isFetched
                              ? _lastFetchedTime + round<milliseconds>(host.steadyNow() - _stopwatchStart)
                              : floor<TimeSpan>(host.utcNow());
    return time + seconds(_cheatAddTime.value());
}

DateTime TimeFetcher::today() const {
    return floor<days>(now());
}

std::string TimeFetcher::timeApiUrl() const {
    return "https://" + _host + "/api/timezone/Etc/UTC";
}

void TimeFetcher::GetTime(Owner owner, TimeCallback onSuccess) {
    if (hasService()) {
        // Queued before the request, so that a fetch already under way answers this caller too.
        // Without a service the callback is dropped at once.
        _waiting.emplace_back(owner, std::move(onSuccess));
        Request();
    }
}

void TimeFetcher::UpdateTime() {
    if (hasService()) {
        StartRoutine(this, Refresh());
    }
}

void TimeFetcher::Test() {
    GetTime(this, [this](DateTime) { LogInfo("{}", FormatDateTime(now())); });
}

void TimeFetcher::AddCheatTime(int timeSeconds) {
    _cheatAddTime.setValue(_cheatAddTime.value() + timeSeconds);
}

void TimeFetcher::ResetCheatTime() {
    _cheatAddTime.setValue(0);
}

void TimeFetcher::OnCreate() {
    // A later instance leaves here, before it can replace the first, outlive its scene or start a
    // loop.
    if (instance()) {
        return;
    }
    RunScoped<Ref<TimeFetcher>>() = this;
    KeepAcrossScenes(object());
    if (_updateInterval > 0) {
        UpdateTime();
    }
}

bool TimeFetcher::hasService() const {
    return !_host.empty() && Application::devices().web;
}

Routine TimeFetcher::Refresh() {
    while (true) {
        Request();
        // Until the first answer this comes round each second, but `Request` does nothing while a
        // fetch is active, so the growing waits in `Fetch` still set the pace of retries.
        co_await WaitSeconds(_isFetched ? _updateInterval : kShortestWait);
    }
}

void TimeFetcher::Request() {
    if (!_fetch.active()) {
        _fetch = StartRoutine(this, Fetch());
    }
}

Routine TimeFetcher::Fetch() {
    const float longestWait = _updateInterval > 0 ? _updateInterval : kDefaultPeriod;
    // Waits double up to the limit: with an interval of 25 they are 1, 2, 4, 8, 16 and then 25
    // seconds.
    for (float wait = kShortestWait;; wait = std::min(wait * 2, longestWait)) {
        std::unique_ptr<WebRequest> request = Application::devices().web->Get(timeApiUrl());
        std::optional<WebResponse> response;
        while (!response) {
            co_await NextFrame();
            response = request->Poll();
        }
        request.reset();
        if (response->succeeded()) {
            // A listener that asks again is owed a request of its own.
            _fetch = {};
            ProcessTimeResponse(response->body);
            co_return;
        }
        LogInfo("The time request failed: {}", response->error);
        onFailedWebRequest.Dispatch();
        co_await WaitSeconds(wait);
    }
}

void TimeFetcher::ProcessTimeResponse(const std::string& jsonResponse) {
    // Emptied before any handler runs, so a caller who asks again from one joins the next request
    // and does not disturb the loop below. An answer without a time ends the wait of these callers
    // uncalled.
    const auto waiting = std::exchange(_waiting, {});
    const std::optional<DateTime> time = TimeIn(jsonResponse);
    if (!time) {
        LogInfo("The time service's answer holds no time");
        return;
    }
    // The clock is set before anyone is told, so handlers that call `now` read the new time. The
    // time passed to them is the service's own, without the cheat seconds.
    _isFetched = true;
    _lastFetchedTime = *time;
    _stopwatchStart = Application::host().steadyNow();
    onTimeUpdate.Dispatch(*time);
    for (const auto& caller : waiting) {
        // Tested just before each call, as an owner may have gone during the request or in an
        // earlier callback.
        if (caller.first.alive()) {
            Guarded(caller.first, [&] { caller.second(*time); });
        }
    }
}

}  // namespace minnow
