#pragma once

#include "core/time/DateTime.h"

/// Calendar arithmetic on the game's clock, and the texts of countdowns.
namespace minnow::TimeUtilities {

/// The Sunday of that week, at the same time of day.
DateTime GetStartOfWeek(DateTime dateTime);
DateTime GetStartOfCurrentWeek();
TimeSpan GetTimeUntilNextDay();

/// Such as 03H:04M, or with days and seconds :1D:02H:05M:07S.
std::string FormatTimeSpan(TimeSpan timeSpan, bool showSeconds);
/// Minutes and seconds only, such as 02:05.
std::string FormatTimer(TimeSpan timeSpan);
std::string FormatTimer(float totalSeconds);

}  // namespace minnow::TimeUtilities
