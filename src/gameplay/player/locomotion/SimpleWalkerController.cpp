/*
 * Turns the stick's tilt into a wanted velocity and eases the body towards it. EnterInput samples
 * direction and speed into _lastVelocity, which the getters report, and OnPhysicsStep moves
 * _currentVelocity, which the Mover receives. With _forceForwardMovement on, each step works out
 * the wanted velocity afresh, so the body follows the model as it turns between inputs.
 */
#include "gameplay/player/locomotion/SimpleWalkerController.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Time.h"
#include "gameplay/player/locomotion/PlayerMovementAcceleration.h"
#include "services/movement/SteeringDirection.h"

namespace minnow {
namespace {

// A tilt of 0.3 squares to 0.09 and counts as rest; 0.4 squares to 0.16 and does not.
constexpr float kRestingInput = 0.1f;  // a squared length

}  // namespace

void SimpleWalkerController::Describe(Fields<SimpleWalkerController>& fields) {
    using Self = SimpleWalkerController;
    fields.Data("_acceleration", &Self::_acceleration);
    fields.Data("_friction", &Self::_friction).Above(0);
    fields.Data("_brakeSpeed", &Self::_brakeSpeed).Above(0);
    fields.Data("_idleSpeedMultiplier", &Self::_idleSpeedMultiplier).AtLeast(0);
    fields.Data("_forceForwardMovement", &Self::_forceForwardMovement);
    fields.Data("_rotateModel", &Self::_rotateModel).Optional();
    // GetForwardDirection dereferences _rotateModel without a test, so the pairing is enforced
    // here.
    fields.Check([](const Self& self) { return !self._forceForwardMovement || self._rotateModel; },
                 "_forceForwardMovement needs a _rotateModel to follow");
    fields.Requires<Mover>();
}

void SimpleWalkerController::EnterInput(Vector2 input) {
    _currentInput = input;
    _lastVelocity = CalculateMovementDirection() * _acceleration->speed();
    mover().SetExtendSensorRange(IsGrounded());
}

void SimpleWalkerController::OnPhysicsStep() {
    const Vector3 wanted =
        _forceForwardMovement ? GetForwardDirection() * _acceleration->speed() : _lastVelocity;
    // Only the speeds are compared, so a turn at equal speed uses _friction. At a rate of 5 and a
    // step of 0.02 s, one step closes a tenth of the gap.
    const float rate = SqrLength(_currentVelocity) > SqrLength(wanted) ? _brakeSpeed : _friction;
    _currentVelocity = Lerp(_currentVelocity, wanted, rate * Time::kPhysicsStep);
    mover().SetVelocity(_currentVelocity);
}

Mover& SimpleWalkerController::mover() {
    if (!_mover) {
        _mover = GetComponent<Mover>();
    }
    return *_mover;
}

Vector3 SimpleWalkerController::CalculateMovementDirection() const {
    return _forceForwardMovement
               ? GetForwardDirection()
               : CameraRelative(_currentInput, Camera::main()->transform(), transform().up());
}

Vector3 SimpleWalkerController::GetForwardDirection() const {
    return _rotateModel->forward() * (SqrLength(_currentInput) <= kRestingInput ? _idleSpeedMultiplier : 1);
}

}  // namespace minnow
