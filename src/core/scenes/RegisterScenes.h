/*
 * Declares the call that adds the scene types to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterScenes(Registry& registry);

}  // namespace minnow
