/*
 * Turns a handler's input into motion: Move walks the controller and stores a heading, while
 * OnFrame applies pushes and turns the model toward that heading. Both need an enabled handler.
 * The blocker stops walking and turning, but pushes go on.
 */
#include "services/movement/CharacterControllerMovement.h"

#include "core/maths/VectorExtensions.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Time.h"
#include "services/movement/SteeringDirection.h"

namespace minnow {
namespace {

// A controller velocity of this length or less counts as standing: 0.1 does, 0.2 does not.
constexpr float kMovingSpeed = 0.15f;

}  // namespace

void CharacterControllerMovement::Describe(Fields<CharacterControllerMovement>& fields) {
    using Self = CharacterControllerMovement;
    fields.Extends<InjectableMono>();
    fields.Data("_characterController", &Self::_characterController);
    fields.Data("_rotationModel", &Self::_rotationModel);
    fields.Data("_speed", &Self::speed);
    fields.Data("_angularSpeed", &Self::angularSpeed);
    fields.Data("_stopRotateOnStopMove", &Self::_stopRotateOnStopMove);
    fields.Data("_useCamera", &Self::_useCamera);
    fields.Data("_forceSpeed", &Self::_forceSpeed).AtLeast(0);
}

bool CharacterControllerMovement::isMoving() const {
    return glm::length(_characterController->velocity()) > kMovingSpeed;
}

void CharacterControllerMovement::DisableHandle(Sender sender) {
    // The block is kept here as well as in the handler, so it holds without a handler and across a
    // change of handler.
    blocker.Add(sender);
    if (handler()) {
        handler()->DisableHandle(sender);
    }
}

void CharacterControllerMovement::EnableHandle(Sender sender) {
    blocker.Remove(sender);
    if (handler()) {
        handler()->EnableHandle(sender);
    }
}

void CharacterControllerMovement::OnFrame() {
    if (!isSteered()) {
        return;
    }
    const float seconds = Time::deltaTime();
    if (_force != Vector3()) {
        _characterController->Move(_force * seconds);
        // The push moves the controller first and then shrinks by a share of itself: with a force
        // of 10, a _forceSpeed of 2 and a frame of 0.02 seconds, it moves 0.2 units and drops to
        // 9.6.
        _force = Lerp(_force, Vector3(), _forceSpeed * seconds);
    }
    // With _stopRotateOnStopMove off, the model finishes its turn after the steering stops; with
    // it on, the turn halts where it is.
    if (!blocker.isBlocked() && (_isMoving || !_stopRotateOnStopMove)) {
        _rotationModel->setRotation(
            Slerp(_rotationModel->rotation(), _rotationDestination, angularSpeed.Value() * seconds));
    }
}

void CharacterControllerMovement::Move(Vector3 input) {
    if (!isSteered() || blocker.isBlocked()) {
        return;
    }
    const Vector3 direction = DirectionOf(input);
    // An input that gives no heading keeps the last one, so the model does not swing to some
    // default direction.
    _rotationDestination = HeadingOf(direction).value_or(_rotationDestination);
    const Vector3 motion = direction * speed.Value() * Time::deltaTime();
    _characterController->Move(motion);
    onMove.Dispatch(motion);
}

void CharacterControllerMovement::OnStopMove() {
    _isMoving = false;
    onStopMove.Dispatch();
}

Vector3 CharacterControllerMovement::DirectionOf(Vector3 input) const {
    if (!_useCamera) {
        return input;
    }
    const Vector3 direction =
        CameraRelative(XZ(input), handler()->cam().transform(), _characterController->transform().up());
    // Off the ground a downward part is added, which Move scales along with the rest: at a speed
    // of 4 it pulls down 4 units a second.
    return _characterController->isGrounded() ? direction : direction - kUp;
}

}  // namespace minnow
