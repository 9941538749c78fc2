#pragma once

#include "playtest/Options.h"

namespace minnow {

/// Loads every asset and plays the first second of every scene. Prints each error, and answers whether
/// there was none.
bool CheckContent(const Options& options);

}  // namespace minnow
