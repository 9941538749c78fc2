#pragma once

#include "playtest/Options.h"
#include "playtest/record/Report.h"

namespace minnow {

/// Lets a bot play until it reaches the goal, stalls, or gives up on a level that it keeps losing.
/// Prints errors and the cause of a stall on the way. Throws `ContentError` if the game cannot start.
Report RunPlaytest(const Options& options);

}  // namespace minnow
