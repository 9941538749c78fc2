/*
 * Declares the one call that adds the locomotion components to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterLocomotion(Registry& registry);

}  // namespace minnow
