/*
 * Declares the one call that adds the debug components to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterDebug(Registry& registry);

}  // namespace minnow
