#pragma once

#include "playtest/Options.h"

namespace minnow {

/// Loads the levels in turn, or one scene again and again, and plays the start of each. Prints the bytes
/// in use in the menu after each, and answers whether there was no error.
bool TourLevels(const Options& options);

}  // namespace minnow
