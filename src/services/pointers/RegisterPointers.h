/*
 * Declares the call that enters the pointer components in a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterPointers(Registry& registry);

}  // namespace minnow
