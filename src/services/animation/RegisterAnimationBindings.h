/*
 * Declares the function that adds the animation types to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterAnimationBindings(Registry& registry);

}  // namespace minnow
