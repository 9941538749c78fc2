/*
 * Declares the call that adds the flight types to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterFlights(Registry& registry);

}  // namespace minnow
