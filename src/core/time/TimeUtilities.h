#pragma once

#include "core/time/DateTime.h"

namespace minnow {

/// Calendar arithmetic on the game's clock, and the texts of countdowns.
struct TimeUtilities {
    /// The Sunday of that week, at the same time of day.
    static DateTime GetStartOfWeek(DateTime dateTime);
    static DateTime GetStartOfCurrentWeek();
    static TimeSpan GetTimeUntilNextDay();

    /// Such as 03H:04M, or with days and seconds :1D:02H:05M:07S.
    static std::string FormatTimeSpan(TimeSpan timeSpan, bool showSeconds);
    /// Minutes and seconds only, such as 02:05.
    static std::string FormatTimer(TimeSpan timeSpan);
    static std::string FormatTimer(float totalSeconds);
};

}  // namespace minnow
