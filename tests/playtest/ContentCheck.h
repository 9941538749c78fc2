#pragma once

#include "playtest/Options.h"

namespace minnow {

/// Loads every asset and plays the first second of every scene, and of every template that can be put
/// down in an arena. Prints each error, and answers whether there was none.
bool CheckContent(const Options& options);

}  // namespace minnow
