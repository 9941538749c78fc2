/*
 * Declares the call that adds the view components to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterViews(Registry& registry);

}  // namespace minnow
