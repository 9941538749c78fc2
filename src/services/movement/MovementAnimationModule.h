#pragma once

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace minnow {

class AnimationApplier;
class CharacterMovement;
class MovementHandler;

/// Sets an animator's speed parameter from how far the stick is pushed.
class MovementAnimationModule final : public Component {
public:
    static void Describe(Fields<MovementAnimationModule>& fields);

    bool isEnabled() const { return _isEnabled; }
    void SetEnabled(bool value);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void Attach(Ref<MovementHandler> handler);
    void Detach(Ref<MovementHandler> handler);
    void OnMove(Vector3 input);
    void OnStop();

    Ref<AnimationApplier> _animationApplier;
    Ref<CharacterMovement> _characterMovement;
    float _maxSpeed = 0;  // the speed at which the parameter can reach 1
    float _minMoveRatio = 0.16f;

    bool _isEnabled = true;
};

}  // namespace minnow
