#pragma once

#include <string>

namespace minnow {

/// Notices when the game has got nowhere for two minutes, or is paused with nothing on screen to release it,
/// or paused for so long that what is on screen cannot be left, and says what it is waiting for.
class StallWatch {
public:
    /// `now` is in seconds. A bot that does not play to win makes progress whenever the game is not paused.
    bool HasStalled(double now, bool playsToWin);
    /// A few lines: the scene, who holds the pause, which popups are open, and where the player is.
    static std::string Describe();

    /// Seconds; the longest pause so far.
    double longestPause() const { return _longestPause; }

private:
    std::string _standing;
    double _lastProgress = 0;
    double _lastWayOn = 0;
    double _nextLook = 0;
    double _pausedSince = 0;
    double _longestPause = 0;
};

}  // namespace minnow
