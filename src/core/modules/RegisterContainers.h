/*
 * Declares the single call that registers the module containers.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterContainers(Registry& registry);

}  // namespace minnow
