/*
 * Feeds two animation values each frame, the bend from the turn ratio and the swim from the speed.
 * Both are eased towards the movement's current state, unless an override sets the swim directly.
 */
#include "gameplay/player/locomotion/AnimationControl.h"

#include "engine/scene/Time.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "gameplay/player/locomotion/WalkerRotateModel.h"
#include "services/animation/AnimationApplier.h"

namespace minnow {

void AnimationControl::Describe(Fields<AnimationControl>& fields) {
    fields.Data("_movement", &AnimationControl::_movement);
    fields.Data("_maxSpeed", &AnimationControl::_maxSpeed).Above(0);
    fields.Data("_horizontalSpeedAnimation", &AnimationControl::_horizontalSpeedAnimation);
    fields.Data("_angularSpeedAnimation", &AnimationControl::_angularSpeedAnimation);
    fields.Data("_angrularRatioLerpSpeed", &AnimationControl::_angrularRatioLerpSpeed).Above(0);
    fields.Data("_smoothingFactor", &AnimationControl::_smoothingFactor).Above(0);
}

void AnimationControl::OnFrame() {
    // Neither eased value advances during an override, so both resume from where they stood.
    if (_overrideRatio) {
        _horizontalSpeedAnimation->ApplyFloat(*_overrideRatio);
        return;
    }
    const float seconds = Time::deltaTime();
    _currentAngularRatio = Lerp(_currentAngularRatio, _movement->rotateModel().GetRotateRatio(),
                                _angrularRatioLerpSpeed * seconds);
    _angularSpeedAnimation->ApplyFloat(_currentAngularRatio);

    // The vector is eased, not its length, so a reversal passes through rest: halfway from 4 to -4
    // along one axis the speed is 0.
    _oldMovementVelocity = Lerp(_oldMovementVelocity, _movement->GetVelocity(), _smoothingFactor * seconds);
    // At a maximum of 5, a speed of 2 gives 0.4 and one of 7 gives 1.
    _horizontalSpeedAnimation->ApplyFloat(Clamp01(glm::length(_oldMovementVelocity) / _maxSpeed));
}

}  // namespace minnow
