#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "services/effects/configs/MoveConfig.h"

namespace engine {
class Transform;
}  // namespace engine

namespace minnow {

/// A knock-back: how far it throws, and how it moves.
class ForceConfig final : public MoveConfig {
public:
    static void Describe(Fields<ForceConfig>& fields);

    Vector3 GetForceDelta(Vector3 forceDirection, float forceMultiplier = 1) const;
    Vector3 GetForceDestination(const Transform& target, Vector3 forceDirection,
                                float forceMultiplier = 1) const;
    /// Throws `target` to the walkable place nearest to the destination.
    Tween GetForce(Owner owner, Transform& target, Vector3 forceDirection, float forceMultiplier = 1) const;

    float force = 0;  // world units
};

}  // namespace minnow
