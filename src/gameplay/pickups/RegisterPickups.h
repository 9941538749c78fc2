/*
 * Declares the single call that registers the pick-up classes.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterPickups(Registry& registry);

}  // namespace minnow
