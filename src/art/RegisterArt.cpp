#include "art/RegisterArt.h"

#include "engine/content/Registry.h"

namespace minnow {

void RegisterArt([[maybe_unused]] engine::Registry& registry) {}

}  // namespace minnow
