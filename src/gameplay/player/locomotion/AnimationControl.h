#pragma once

#include <optional>

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace minnow {

class AnimationApplier;
class WalkerMovement;

/// Tells the player's animator how hard the fish swims and which way it bends.
class AnimationControl final : public Component {
public:
    static void Describe(Fields<AnimationControl>& fields);

    /// Holds the swim at `ratio`, and the bend where it is.
    void EnableOverride(float ratio) { _overrideRatio = ratio; }
    void DisableOverride() { _overrideRatio.reset(); }

private:
    void OnFrame() override;

    Ref<WalkerMovement> _movement;
    float _maxSpeed = 5;  // units a second at which the swim is at its fullest
    Ref<AnimationApplier> _horizontalSpeedAnimation;
    Ref<AnimationApplier> _angularSpeedAnimation;
    float _angrularRatioLerpSpeed = 0;  // the share of the missing bend gained in a second
    float _smoothingFactor = 40;        // the same for the swim

    float _currentAngularRatio = 0;
    Vector3 _oldMovementVelocity;
    std::optional<float> _overrideRatio;
};

}  // namespace minnow
