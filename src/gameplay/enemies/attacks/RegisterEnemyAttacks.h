#pragma once

#include "core/Engine.h"

namespace engine {
class Registry;
}  // namespace engine

namespace minnow {

/// With their triggers, handlers and views.
void RegisterEnemyAttacks(Registry& registry);

}  // namespace minnow
