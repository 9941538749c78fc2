#pragma once

#include "core/Engine.h"

namespace engine {
class Registry;
}  // namespace engine

namespace minnow {

void RegisterTalents(Registry& registry);

}  // namespace minnow
