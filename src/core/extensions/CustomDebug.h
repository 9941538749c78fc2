#pragma once

#include <string_view>

#include "core/Engine.h"
#include "engine/base/Log.h"

namespace minnow::CustomDebug {

/// Logs `text` only when `condition` holds.
inline void ConditionLog(std::string_view text, bool condition) {
    if (condition) {
        WriteLog(LogLevel::Info, text);
    }
}

}  // namespace minnow::CustomDebug
