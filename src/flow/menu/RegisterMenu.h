#pragma once

#include "core/Engine.h"

namespace engine {
class Registry;
}  // namespace engine

namespace minnow {

void RegisterMenu(Registry& registry);

}  // namespace minnow
