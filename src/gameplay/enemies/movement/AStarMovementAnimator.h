#pragma once

#include "core/Engine.h"
#include "engine/navigation/Agent.h"

namespace minnow {

class AnimationApplier;

/// Tells the animator how fast an agent swims, as a share of its top speed.
class AStarMovementAnimator final : public Component {
public:
    static void Describe(Fields<AStarMovementAnimator>& fields);

    void SetRatio(float ratio);

private:
    void OnFrame() override;

    Ref<Agent> _path;
    Ref<AnimationApplier> _speedAnimation;
    Vector2 _ratioRange;  // the larger of the two caps the share
    float _maxSpeed = 0;  // units a second
};

}  // namespace minnow
