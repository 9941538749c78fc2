/*
 * Declares the one entry point that adds the placement components to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterPlacement(Registry& registry);

}  // namespace minnow
