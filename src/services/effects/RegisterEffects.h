/*
 * Declares the one call that registers the effect types.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterEffects(Registry& registry);

}  // namespace minnow
