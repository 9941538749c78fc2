/*
 * Declares the call that adds the screen types to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterScreen(Registry& registry);

}  // namespace minnow
