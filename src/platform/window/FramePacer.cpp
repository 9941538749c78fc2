#include "platform/window/FramePacer.h"

#include <thread>
#include <utility>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kUsualRate = 60;
// The last of the wait is left to the display, which knows its own beat best.
constexpr Seconds kLeftToDisplay{0.0015};

}  // namespace

Seconds FramePacer::ShortestFrame(int targetRate, int refreshRate) {
    if (refreshRate <= 0) {
        return Seconds(1.0 / (targetRate > 0 ? targetRate : kUsualRate));
    }
    // A display of 119.9 Hz may report 119.
    const int refreshes = targetRate > 0 ? std::max(1, (refreshRate + 1) / targetRate) : 1;
    return Seconds(static_cast<double>(refreshes) / refreshRate) - kLeftToDisplay;
}

void FramePacer::Wait(int targetRate, int refreshRate) const {
    std::this_thread::sleep_until(_frameStart + ShortestFrame(targetRate, refreshRate));
}

float FramePacer::Tick() {
    const auto previous = std::exchange(_frameStart, std::chrono::steady_clock::now());
    return std::chrono::duration<float>(_frameStart - previous).count();
}

}  // namespace engine
