/*
 * Declares the single entry point for registering the analytics classes.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterAnalytics(Registry& registry);

}  // namespace minnow
