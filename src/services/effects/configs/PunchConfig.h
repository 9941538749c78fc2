#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "services/effects/configs/TweenConfig.h"

namespace engine {
class Transform;
}  // namespace engine

namespace minnow {

/// A springy change of scale that ends where it began.
class PunchConfig final : public TweenConfig {
public:
    static void Describe(Fields<PunchConfig>& fields);

    /// Punches `target` directly. Where punches may overlap, use the scene's `TransformPuncher`.
    Tween GetTween(Owner owner, Transform& target) const;

    Vector3 punch{0.1f};   // added to the scale at the peak
    int vibrato = 2;       // swings a second
    float elasticity = 1;  // from 0 to 1: how far it swings the other way
};

}  // namespace minnow
