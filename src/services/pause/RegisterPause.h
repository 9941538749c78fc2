/*
 * Declares the call that enters the pause components in a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterPause(Registry& registry);

}  // namespace minnow
