#pragma once

#include <string>

namespace minnow {

/// Notices when the game has got nowhere for two minutes, and says what it is waiting for.
class StallWatch {
public:
    /// A bot that does not play to win makes progress as long as the game is running and not paused.
    explicit StallWatch(bool playsToWin) : _playsToWin(playsToWin) {}

    /// `now` is in seconds.
    bool HasStalled(double now);
    /// A few lines: the scene, who holds the pause, which popups are open, and where the player is.
    static std::string Describe();

private:
    bool _playsToWin;
    std::string _standing;
    double _lastProgress = 0;
    double _nextLook = 0;
};

}  // namespace minnow
