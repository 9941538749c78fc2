/*
 * Declares the call that adds the upgrade executors to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterExecutors(Registry& registry);

}  // namespace minnow
