/*
 * Declares the call that adds the spawning types to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace engine {
class Registry;
}

namespace minnow {

void RegisterSpawning(Registry& registry);

}  // namespace minnow
