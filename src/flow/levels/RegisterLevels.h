/*
 * Declares a free function that takes the engine's Registry by reference, so a forward declaration
 * is enough.
 */
#pragma once

#include "core/Engine.h"

namespace engine {
class Registry;
}

namespace minnow {

void RegisterLevels(Registry& registry);

}  // namespace minnow
