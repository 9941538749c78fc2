/*
 * Declares the single entry point that registers the player's content types.
 */
#pragma once

#include "core/Engine.h"

namespace engine {
class Registry;
}

namespace minnow {

void RegisterPlayer(Registry& registry);

}  // namespace minnow
