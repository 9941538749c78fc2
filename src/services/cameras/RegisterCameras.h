/*
 * Declares the function that adds the camera types to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterCameras(Registry& registry);

}  // namespace minnow
