#include "flow/RegisterFlow.h"

#include "engine/content/Registry.h"

namespace minnow {

void RegisterFlow([[maybe_unused]] engine::Registry& registry) {}

}  // namespace minnow
