/*
 * Declares the one call that adds the companion's components to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterSummons(Registry& registry);

}  // namespace minnow
