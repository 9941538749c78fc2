/*
 * Declares the one call that registers the upgrade types.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterUpgrades(Registry& registry);

}  // namespace minnow
