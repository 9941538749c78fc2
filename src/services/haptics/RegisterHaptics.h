/*
 * Declares the call that adds the haptic installers to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterHaptics(Registry& registry);

}  // namespace minnow
