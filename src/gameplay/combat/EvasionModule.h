#pragma once

#include "engine/base/Math.h"
#include "services/modules/RandomModule.h"

namespace minnow {

/// The chance that a hit misses.
class EvasionModule final : public RandomModule {
public:
    /// Says so at that point of the world.
    void Trigger(Vector3 position);
};

}  // namespace minnow
