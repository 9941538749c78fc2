/*
 * Declares the one call that registers the lifetime components.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterLifetime(Registry& registry);

}  // namespace minnow
