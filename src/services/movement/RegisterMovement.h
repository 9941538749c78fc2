/*
 * Declares the call that enters the movement components in a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterMovement(Registry& registry);

}  // namespace minnow
