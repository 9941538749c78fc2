/*
 * Declares the one call that adds the currency types to a registry.
 */
#pragma once

#include "core/Engine.h"

namespace minnow {

void RegisterCurrencies(Registry& registry);

}  // namespace minnow
