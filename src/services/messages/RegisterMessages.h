/*
 * Declares the one call that adds the message components to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterMessages(Registry& registry);

}  // namespace minnow
