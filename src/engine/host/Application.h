#pragma once

#include <string_view>

#include "engine/host/Host.h"

namespace engine {

/// The running program, as components see it.
class Application {
public:
    static std::string_view version();
    static Host& host();
    static const Devices& devices() { return host().devices; }
    static Screen screen() { return host().screen(); }

    /// Frames a second that the host aims for; 0 or less is the display's own rate.
    static int targetFrameRate();
    static void setTargetFrameRate(int rate);
};

}  // namespace engine
