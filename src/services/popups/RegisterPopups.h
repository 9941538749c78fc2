/*
 * Declares the single call that adds the popup components to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterPopups(Registry& registry);

}  // namespace minnow
