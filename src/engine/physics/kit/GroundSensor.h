#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/SolidWorld.h"

namespace engine {

/// Feels for ground beneath a collider.
struct GroundSensor {
    static void Describe(Fields<GroundSensor>& fields);

    /// The ground within `range` of the collider's underside. The distance is the gap between the two, and
    /// is negative when the collider has sunk in.
    std::optional<CastHit> Sense(const Collider& collider, bool extended) const;

    float radius = 0.1f;  // of the ball that is cast downwards
    float range = 0.1f;
    float extendedRange = 0.5f;  // keeps a grounded walker on the ground down steps and slopes
};

}  // namespace engine
