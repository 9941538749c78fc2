/*
 * Declares the call that adds the permanent upgrade types to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterLevelledUpgrades(Registry& registry);

}  // namespace minnow
