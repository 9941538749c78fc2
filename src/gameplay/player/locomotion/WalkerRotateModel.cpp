/*
 * Eases the model's rotation towards a stored destination. The handler's moves only change the
 * destination; the turning itself happens frame by frame, and pauses while the handler is disabled
 * or the movement's blocker is held. The destination survives such a pause, so the turn resumes
 * where it left off.
 */
#include "gameplay/player/locomotion/WalkerRotateModel.h"

#include "engine/scene/Time.h"
#include "gameplay/player/locomotion/MovementConfiguration.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "services/movement/InputSystem.h"
#include "services/movement/SteeringDirection.h"

namespace minnow {
namespace {

constexpr float kStraightAhead = 0.05f;  // the sine of about three degrees

}  // namespace

void WalkerRotateModel::Describe(Fields<WalkerRotateModel>& fields) {
    fields.Extends<InjectableMono>();
    fields.Data("_movement", &WalkerRotateModel::_movement);
    fields.Data("_rotateModel", &WalkerRotateModel::_rotateModel);
}

float WalkerRotateModel::GetRotateRatio() const {
    // The dot product is the sine of the angle between the model and its goal: 30 degrees to the
    // right gives 0.5 and so 1, while 2 degrees gives about 0.035 and so 0.
    const float sideways = glm::dot(_rotationDestination * kForward, model().right());
    return std::abs(sideways) > kStraightAhead ? std::copysign(1.0f, sideways) : 0;
}

void WalkerRotateModel::SetHandler(MovementHandler& handler) {
    _handler = handler;
    handler.OnMove.On(this, [this](Vector3 move) { Rotate(move); });
}

void WalkerRotateModel::Rotate(Vector3 move) {
    // A move without a heading leaves the optional empty, which keeps the old destination.
    _rotationDestination = HeadingOf(move).value_or(_rotationDestination);
}

void WalkerRotateModel::Rotate() {
    if (_handler && _handler->IsEnabled() && !_movement->blocker().isBlocked()) {
        model().setRotation(
            Slerp(model().rotation(), _rotationDestination, angularSpeed.Value() * Time::deltaTime()));
    }
}

// Reaches the input system through _movement, which must have had its own injected by now.
void WalkerRotateModel::InjectAwake() {
    _movement->inputSystem().AddUser(*this);
}

void WalkerRotateModel::OnCreate() {
    angularSpeed.SetStartValue(_movement->configuration().angularSpeed);
    // Until the stick moves, the fish keeps facing the way it was placed.
    Rotate(model().forward());
}

}  // namespace minnow
