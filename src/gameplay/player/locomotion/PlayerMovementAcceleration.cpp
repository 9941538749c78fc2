/*
 * Works out the player's speed each frame. An acceleration timer rises while the walker moves and
 * falls while it does not; a curve turns it into a share of the top speed, and the speed is eased
 * towards that. The top speed itself shrinks with gentle input and sharp turns.
 */
#include "gameplay/player/locomotion/PlayerMovementAcceleration.h"

#include "engine/scene/Time.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "gameplay/player/locomotion/WalkerRotateModel.h"
#include "services/movement/InputSystem.h"

namespace minnow {

void PlayerMovementAcceleration::Describe(Fields<PlayerMovementAcceleration>& fields) {
    using Self = PlayerMovementAcceleration;
    fields.Extends<InjectableMono>();
    fields.Data("_speedSmooth", &Self::_speedSmooth).Above(0);
    fields.Data("_acceleartionCurve", &Self::_acceleartionCurve);
    fields.Data("_minAngularSpeedToApplySlow", &Self::_minAngularSpeedToApplySlow).AtLeast(0);
    fields.Data("_accelerationDuration", &Self::_accelerationDuration).AtLeast(0);
    fields.Data("_rotateSlowCoefficient", &Self::_rotateSlowCoefficient).AtLeast(0);
    fields.Inject(&Self::_inputSystem);
}

float PlayerMovementAcceleration::maxSpeed() const {
    // A walker speed of 4, a slow coefficient of 0.5 and input of length 0.5 leave a top speed of
    // 1.
    return modules().GetModule<WalkerMovement>()->speed().Value() * angularSpeedModifier() * _inputModifier;
}

float PlayerMovementAcceleration::angularSpeedModifier() const {
    const float turn = modules().GetModule<WalkerMovement>()->rotateModel().GetRotateRatio();
    // The sign is dropped so that turns to either side slow alike; a turn exactly at the threshold
    // does not slow.
    return std::abs(turn) > _minAngularSpeedToApplySlow ? _rotateSlowCoefficient : 1;
}

void PlayerMovementAcceleration::SetHandler(MovementHandler& handler) {
    // Just the length of the input is kept; its direction plays no part in the speed.
    handler.OnMove.On(this, [this](Vector3 input) { _inputModifier = glm::length(input); });
}

void PlayerMovementAcceleration::OnInject() {
    _inputSystem->AddUser(*this);
}

void PlayerMovementAcceleration::OnFrame() {
    const float seconds = Time::deltaTime();
    const bool moving = modules().GetModule<WalkerMovement>()->isMoving();
    // Taken before the timer moves, so the curve sees the time of the frame before. A duration of
    // 0 would divide by zero, so progress is then simply 1 when moving and 0 when not.
    const float progress =
        _accelerationDuration > 0 ? _accelerateTime / _accelerationDuration : static_cast<float>(moving);
    _accelerateTime = MoveTowards(_accelerateTime, moving ? _accelerationDuration : 0, seconds);

    const float limit = maxSpeed();
    // Caps a curve that rises above 1: at a limit of 4, a curve value of 1.2 would ask for 4.8 and
    // gets 4. The floor of 0 below deals with values under zero.
    const float target = std::min(_acceleartionCurve.Evaluate(progress) * limit, limit);
    _speed = std::max(Lerp(_speed, target, _speedSmooth * seconds), 0.0f);
}

}  // namespace minnow
