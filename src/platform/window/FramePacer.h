#pragma once

#include <chrono>

namespace engine {

/// Holds frames to a target rate, in step with the display: each is shown for a whole number of refreshes,
/// or motion would judder.
class FramePacer {
public:
    /// The least time from one frame to the next. A rate of 0 or less is unknown, or no wish.
    static std::chrono::duration<double> ShortestFrame(int targetRate, int refreshRate);

    /// Waits until the frame just drawn is due.
    void Wait(int targetRate, int refreshRate) const;
    /// Begins a frame, and gives the seconds since the last one began.
    float Tick();

private:
    std::chrono::steady_clock::time_point _frameStart = std::chrono::steady_clock::now();
};

}  // namespace engine
