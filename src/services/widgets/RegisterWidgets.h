/*
 * Declares the call that adds the widget components to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterWidgets(Registry& registry);

}  // namespace minnow
