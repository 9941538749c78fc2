/*
 * Declares the one call that registers the combat components.
 */
#pragma once

#include "core/Engine.h"

namespace engine {
class Registry;
}

namespace minnow {

void RegisterCombat(Registry& registry);

}  // namespace minnow
