#include "services/modules/RandomModule.h"

#include "engine/scene/Random.h"

namespace minnow {

bool RandomModule::Try() const {
    // With a chance of 25, the rolls 1 to 25 succeed and 26 fails.
    return chance.Value() >= static_cast<float>(Random::Range(1, 100));
}

void RandomModule::Dispose() {
    chance.Dispose();
    onTrigger.OffAll();
}

}  // namespace minnow
