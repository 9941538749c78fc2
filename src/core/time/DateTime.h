#pragma once

#include <chrono>

#include "engine/storage/JsonCodec.h"

namespace minnow {

using TimeSpan = std::chrono::microseconds;
/// A moment in UTC. `DateTime{}` stands for none.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// Reads ISO 8601 with an offset, such as 2024-05-01T10:20:30.123456+02:00; nothing for any other text.
std::optional<DateTime> ParseDateTime(std::string_view text);
/// The form that `ParseDateTime` reads, in UTC.
std::string FormatDateTime(DateTime dateTime);

}  // namespace minnow

template <>
struct engine::JsonCodec<minnow::DateTime> {
    static Json Write(minnow::DateTime dateTime) { return {minnow::FormatDateTime(dateTime)}; }
    static std::optional<minnow::DateTime> Read(const Json& json) {
        const auto* text = json.As<std::string>();
        return text ? minnow::ParseDateTime(*text) : std::nullopt;
    }
};
