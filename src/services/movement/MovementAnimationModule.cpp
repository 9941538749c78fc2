/*
 * Feeds the animator one number from 0 to 1 while the character is steered, and 0 once steering
 * stops or is blocked, or the module is switched off. It follows whichever handler the character
 * movement has: the set and reset signals attach and detach it, and the first frame picks up one
 * that was already there.
 */
#include "services/movement/MovementAnimationModule.h"

#include "services/animation/AnimationApplier.h"
#include "services/movement/CharacterMovement.h"

namespace minnow {

void MovementAnimationModule::Describe(Fields<MovementAnimationModule>& fields) {
    fields.Data("_animationApplier", &MovementAnimationModule::_animationApplier);
    fields.Data("_characterMovement", &MovementAnimationModule::_characterMovement);
    fields.Data("_maxSpeed", &MovementAnimationModule::_maxSpeed).Above(0);
    fields.Data("_minMoveRatio", &MovementAnimationModule::_minMoveRatio).Between(0, 1);
}

void MovementAnimationModule::SetEnabled(bool value) {
    _isEnabled = value;
    if (!value) {
        OnStop();
    }
}

void MovementAnimationModule::OnEnable() {
    _characterMovement->onSetHandler.WhileEnabled(this, &MovementAnimationModule::Attach);
    _characterMovement->onResetHandler.WhileEnabled(this, &MovementAnimationModule::Detach);
}

// A handler set before this component was enabled sent its signal too early to be heard here.
void MovementAnimationModule::OnFirstFrame() {
    if (const Ref<MovementHandler> handler = _characterMovement->handler()) {
        Attach(handler);
    }
}

void MovementAnimationModule::Attach(Ref<MovementHandler> handler) {
    // A handler that arrives between enabling and the first frame is seen by both.
    Detach(handler);
    handler->OnMove.On(this, &MovementAnimationModule::OnMove);
    handler->OnStopMove.On(this, &MovementAnimationModule::OnStop);
    handler->onBlockHandle.On(this, &MovementAnimationModule::OnStop);
}

void MovementAnimationModule::Detach(Ref<MovementHandler> handler) {
    if (handler) {
        handler->Unsubscribe(this);
        // Unsubscribe covers only the three movement signals, so the block signal is dropped by
        // itself.
        handler->onBlockHandle.Off(this);
    }
}

void MovementAnimationModule::OnMove(Vector3 input) {
    if (_isEnabled) {
        const float tilt = glm::length(input);
        // With _minMoveRatio at 0.16 and _maxSpeed at 5, a tilt of 0.1 gives 0.16, and a tilt of
        // 0.8 at speed 3 gives the smaller of 0.8 and 0.6. The minimum replaces a small tilt, not
        // a low speed: at speed 0 the second case gives 0.
        const float ratio = tilt < _minMoveRatio
                                ? _minMoveRatio
                                : std::min(tilt, _characterMovement->actualSpeed() / _maxSpeed);
        _animationApplier->ApplyFloat(Clamp01(ratio));
    }
}

void MovementAnimationModule::OnStop() {
    _animationApplier->ApplyFloat(0);
}

}  // namespace minnow
