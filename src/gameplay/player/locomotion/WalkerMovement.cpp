/*
 * Links the steering to the player's body. OnInject signs up with the input system, SetHandler
 * subscribes to the handler it is given, and from then on moves and stops go to the controller as
 * flat input. Freezing runs apart from this: the blocker's signals switch the rigidbody's
 * constraints, whoever holds the blocker.
 */
#include "gameplay/player/locomotion/WalkerMovement.h"

#include "core/maths/VectorExtensions.h"
#include "gameplay/player/locomotion/MovementConfiguration.h"
#include "gameplay/player/locomotion/SimpleWalkerController.h"
#include "gameplay/player/locomotion/WalkerRotateModel.h"
#include "services/movement/InputSystem.h"

namespace minnow {

void WalkerMovement::Describe(Fields<WalkerMovement>& fields) {
    fields.Extends<InjectableMono>();
    fields.Data("_configuration", &WalkerMovement::_configuration);
    fields.Data("_mover", &WalkerMovement::_mover);
    fields.Data("_controller", &WalkerMovement::_controller);
    fields.Data("_rotateModel", &WalkerMovement::_rotateModel);
    fields.Inject(&WalkerMovement::_inputSystem);
}

ModifiedValue<float>& WalkerMovement::speed() {
    return _speed;
}

// Measured on the rigidbody, so it can differ from GetVelocity, which reports the controller's
// wanted velocity while the body is still easing towards it or is frozen.
float WalkerMovement::actualSpeed() const {
    return glm::length(_mover->rigidbody().velocity());
}

Vector3 WalkerMovement::GetVelocity() const {
    const Ref<Transform> parent = transform().parent();
    return ProjectOnPlane(_controller->GetVelocity(), parent ? parent->up() : kUp);
}

// The old handler is let go first; otherwise it would go on steering the player alongside the new
// one.
void WalkerMovement::SetHandler(MovementHandler& handler) {
    ResetHandler();
    _handler = handler;
    handler.OnMove.On(this, &WalkerMovement::OnMove);
    handler.OnStopMove.On(this, &WalkerMovement::OnStopMove);
}

void WalkerMovement::ResetHandler() {
    if (_handler) {
        _handler->Unsubscribe(this);
    }
    _handler = nullptr;
}

// Needs a handler to be set already. The sender is recorded both in the handler and in the
// blocker, so EnableHandle must be given the same one to undo both.
void WalkerMovement::DisableHandle(Sender sender) {
    _handler->DisableHandle(sender);
    _blocker.Add(sender);
}

void WalkerMovement::EnableHandle(Sender sender) {
    _handler->EnableHandle(sender);
    _blocker.Remove(sender);
}

void WalkerMovement::OnInject() {
    _inputSystem->AddUser(*this);
}

void WalkerMovement::OnCreate() {
    speed().SetStartValue(_configuration->movementSpeed);
    speed().limitModule.SetLimit(_configuration->maxMoveSpeed);
    _blocker.onBlock.On(this, [this] { Freeze(true); });
    _blocker.onUnblock.On(this, [this] { Freeze(false); });
    // A scene may have paused before the player comes to life.
    Freeze(_blocker.isBlocked());
}

// Height stays locked even when unfrozen, so the body moves only on the level.
void WalkerMovement::Freeze(bool frozen) {
    using enum Rigidbody::Constraints;
    _mover->rigidbody().setConstraints(frozen ? FreezeAll : FreezeHeight);
}

void WalkerMovement::OnMove(Vector3 input) {
    _controller->EnterInput(XZ(input));
}

// The controller keeps its last input until told otherwise, so a stop has to be sent as a zero
// tilt.
void WalkerMovement::OnStopMove() {
    _controller->EnterInput({0, 0});
}

}  // namespace minnow
