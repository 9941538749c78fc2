/*
 * Declares the one call that registers the tutorial's components.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterTutorial(Registry& registry);

}  // namespace minnow
