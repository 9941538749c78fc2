/*
 * Swings _target round the up axis towards the controller's velocity, late in each frame. The
 * velocity is first flattened against the parent's up, or the world's where there is no parent, so
 * climbing or sinking never tilts the model. The heading is kept in _currentYRotation rather than
 * read back from the target.
 */
#include "gameplay/player/locomotion/TurnTowardControllerVelocity.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace minnow {
namespace {

constexpr float kStandingSpeed = 0.001f;

}  // namespace

void TurnTowardControllerVelocity::Describe(Fields<TurnTowardControllerVelocity>& fields) {
    using Self = TurnTowardControllerVelocity;
    fields.Data("_target", &Self::_target);
    fields.Data("controller", &Self::controller);
    fields.Data("turnSpeed", &Self::turnSpeed).AtLeast(0);
    fields.Data("fallOffAngle", &Self::fallOffAngle).AtLeast(0);
    fields.Data("ignoreControllerMomentum", &Self::ignoreControllerMomentum);
}

void TurnTowardControllerVelocity::OnEnable() {
    _currentYRotation = transform().localEulerAngles().y;
}

void TurnTowardControllerVelocity::OnLateFrame() {
    const Ref<Transform> parent = transform().parent();
    const Vector3 up = parent ? parent->up() : kUp;
    const Vector3 velocity = ProjectOnPlane(
        ignoreControllerMomentum ? controller->GetMovementVelocity() : controller->GetVelocity(), up);
    // Near standstill the velocity has no usable direction to normalize, so the last heading
    // stays.
    if (glm::length(velocity) < kStandingSpeed) {
        return;
    }
    const float angle = SignedAngle(_target->forward(), Normalized(velocity), up);
    // The turn slows as it closes in: with the defaults, 45 degrees off gives half speed, so a
    // frame of 0.02 s turns 0.5 * 500 * 0.02 = 5 degrees. MoveTowards keeps the sign and stops at
    // the angle itself.
    const float step = InverseLerp(0, fallOffAngle, std::abs(angle)) * turnSpeed * Time::deltaTime();
    _currentYRotation = std::fmod(_currentYRotation + MoveTowards(0.0f, angle, step), 360.0f);
    _target->setLocalEulerAngles({0, _currentYRotation, 0});
}

}  // namespace minnow
