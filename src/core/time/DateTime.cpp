/*
 * Converts between ISO 8601 text and UTC moments. The parser hands one view to `Take`,
 * `TakeFraction` and `TakeOffset`, which cut what they read off its front, so they must run in the
 * order of the text. `ParseDateTime` judges their results together and refuses text with anything
 * left over.
 */
#include "core/time/DateTime.h"

#include <algorithm>

#include <fmt/core.h>

namespace minnow {
namespace {

using namespace std::chrono;

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// Takes text of the given shape, in which 0 stands for any digit, off the front. Gives its numbers.
std::optional<std::vector<int>> Take(std::string_view& text, std::string_view shape) {
    const auto fits = [](char wanted, char letter) {
        return wanted == '0' ? IsDigit(letter) : wanted == letter;
    };
    // The length is tested first, as `std::equal` would otherwise read past the end of `text`. A
    // mismatch leaves `text` whole, so a caller can try another shape.
    if (text.size() < shape.size() || !std::equal(shape.begin(), shape.end(), text.begin(), fits)) {
        return std::nullopt;
    }
    std::vector<int> numbers{0};
    for (const char letter : text.substr(0, shape.size())) {
        if (IsDigit(letter)) {
            numbers.back() = numbers.back() * 10 + (letter - '0');
        } else {
            // A separator starts the next number: "10:20" gives 10 and 20.
            numbers.push_back(0);
        }
    }
    text.remove_prefix(shape.size());
    return numbers;
}

TimeSpan TakeFraction(std::string_view& text) {
    TimeSpan fraction{};
    if (Take(text, ".")) {
        TimeSpan place = seconds(1);
        while (const auto digit = Take(text, "0")) {
            // The first digit counts 100000 microseconds, the sixth 1. From the seventh on `place`
            // is 0, so further digits are read but add nothing.
            place /= 10;
            fraction += place * digit->front();
        }
    }
    return fraction;
}

std::optional<minutes> TakeOffset(std::string_view& text) {
    if (Take(text, "Z")) {
        return minutes(0);
    }
    const int sign = Take(text, "+") ? 1 : Take(text, "-") ? -1 : 0;
    const auto offset = Take(text, "00:00");
    if (sign == 0 || !offset || offset->front() > 23 || offset->back() > 59) {
        return std::nullopt;
    }
    return sign * (hours(offset->front()) + minutes(offset->back()));
}

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view text) {
    const auto numbers = Take(text, "0000-00-00T00:00:00");
    const TimeSpan fraction = TakeFraction(text);
    const std::optional<minutes> offset = TakeOffset(text);
    if (!numbers || !offset || !text.empty()) {
        return std::nullopt;
    }
    const std::vector<int>& part = *numbers;
    const year_month_day date = year(part[0]) / part[1] / part[2];
    if (!date.ok() || part[3] > 23 || part[4] > 59 || part[5] > 59) {
        return std::nullopt;
    }
    // The offset is how far the written time is ahead of UTC, so it comes off: 10:20 at +02:00 is
    // 08:20.
    return sys_days(date) + hours(part[3]) + minutes(part[4]) + seconds(part[5]) + fraction - *offset;
}

std::string FormatDateTime(DateTime dateTime) {
    // Flooring keeps the time of day from being negative before 1970: one microsecond earlier is
    // 23:59:59.999999 on 31 December 1969.
    const sys_days midnight = floor<days>(dateTime);
    const year_month_day date(midnight);
    const hh_mm_ss time(dateTime - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}Z", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, time.hours().count(), time.minutes().count(),
                       time.seconds().count(), time.subseconds().count());
}

}  // namespace minnow
