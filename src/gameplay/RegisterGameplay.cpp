#include "gameplay/RegisterGameplay.h"

#include "engine/content/Registry.h"

namespace minnow {

void RegisterGameplay([[maybe_unused]] engine::Registry& registry) {}

}  // namespace minnow
