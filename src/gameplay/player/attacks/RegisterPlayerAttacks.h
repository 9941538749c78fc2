/*
 * Declares the entry point that registers the player's attack types.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterPlayerAttacks(Registry& registry);

}  // namespace minnow
