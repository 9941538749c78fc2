#include "services/RegisterServices.h"

#include "engine/content/Registry.h"

namespace minnow {

void RegisterServices([[maybe_unused]] engine::Registry& registry) {}

}  // namespace minnow
