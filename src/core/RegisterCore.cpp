#include "core/RegisterCore.h"

#include "engine/content/Registry.h"

namespace minnow {

void RegisterCore([[maybe_unused]] engine::Registry& registry) {}

}  // namespace minnow
