#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "playtest/record/ScreenAudit.h"

namespace minnow {

/// One visit to a level, from its start to its win, its loss, or the moment it was left.
struct Try {
    enum class Kind { Tutorial, Main, Loop };
    /// `Open` while it goes on, and for one that the run ended in.
    enum class Ending { Open, Won, Died, GaveUp, Restarted };

    bool won() const { return ended == Ending::Won; }

    std::string scene;
    Kind kind = Kind::Main;
    int stage = 1;
    Ending ended = Ending::Open;
    double seconds = 0;  // popups included

    // These count only the seconds in which the game was not paused.
    double secondsInControl = 0;
    std::optional<double> firstKill;
    std::vector<double> offerTimes;
    std::optional<double> bossStart;

    int offersEarned = 0;
    int level = 1;           // the player's, at the end
    float lowestHealth = 1;  // as a share of the maximum
    int hitsTaken = 0;
};

/// How a playtest went.
struct Report {
    bool reached = false;
    int errors = 0;
    bool stalled = false;
    double seconds = 0;
    double longestPause = 0;  // seconds
    int coins = 0;
    std::uint64_t checksum = 0;
    std::vector<Try> tries;
    std::optional<AuditTotals> audit;

    bool passed() const { return reached && errors == 0 && !stalled; }
    /// One line.
    std::string ToJson() const;
};

}  // namespace minnow
