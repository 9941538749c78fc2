/*
 * Works out week and day boundaries on the game's clock and formats spans for display. The
 * functions for the current week and next day need a `TimeFetcher` instance; the others depend on
 * their arguments alone.
 */
#include "core/time/TimeUtilities.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/time/TimeFetcher.h"

namespace minnow::TimeUtilities {

using namespace std::chrono;

DateTime GetStartOfWeek(DateTime dateTime) {
    // Goes back 0 to 6 days to Sunday and keeps the time of day: Wednesday 15:00 becomes Sunday
    // 15:00. `GetStartOfCurrentWeek` gets midnight by passing `today`.
    return dateTime - (weekday(floor<days>(dateTime)) - Sunday);
}

DateTime GetStartOfCurrentWeek() {
    return GetStartOfWeek(TimeFetcher::instance()->today());
}

TimeSpan GetTimeUntilNextDay() {
    const DateTime now = TimeFetcher::instance()->now();
    // At midnight exactly this is a full day, never 0.
    return floor<days>(now) + days(1) - now;
}

std::string FormatTimeSpan(TimeSpan timeSpan, bool showSeconds) {
    timeSpan = std::max(timeSpan, TimeSpan{});
    // Days appear only from 24 hours on: 26 hours and 5 minutes read ":1D:02H:05M".
    std::string text = timeSpan >= days(1) ? fmt::format(":{}D:", timeSpan / days(1)) : "";
    text += fmt::format("{:02}H:{:02}M", timeSpan / hours(1) % 24, timeSpan / minutes(1) % 60);
    if (showSeconds) {
        text += fmt::format(":{:02}S", timeSpan / seconds(1) % 60);
    }
    return text;
}

std::string FormatTimer(TimeSpan timeSpan) {
    timeSpan = std::max(timeSpan, TimeSpan{});
    return fmt::format("{:02}:{:02}", timeSpan / minutes(1) % 60, timeSpan / seconds(1) % 60);
}

std::string FormatTimer(float totalSeconds) {
    // Rounding to milliseconds absorbs float error before the seconds are cut: 59.9996 reads
    // "01:00", but 59.9 reads "00:59".
    return FormatTimer(round<milliseconds>(duration<double>(totalSeconds)));
}

}  // namespace minnow::TimeUtilities
