/*
 * Declares the single call that adds the sound components to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterSounds(Registry& registry);

}  // namespace minnow
