/*
 * Declares the single call that adds the settings components to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterSettings(Registry& registry);

}  // namespace minnow
