#pragma once

#include "core/Engine.h"
#include "engine/scene/Transform.h"

namespace minnow {

/// The swelling of a `Bouncer` for code that drives a target of its own.
class BounceData {
public:
    explicit BounceData(Transform& target) : Target(target) {}

    /// Adds `iterationScale` to the swelling, which never exceeds `maxScale`.
    void Bounce(float iterationScale, float maxScale);
    /// Call it every frame.
    void OnUpdate(float iterationScale, float decreaseSpeed);

    Ref<Transform> Target;
    bool Enabled = true;

private:
    float _additionalScale = 0;
    float _maxScale = 0;
};

}  // namespace minnow
