/*
 * Turns a transform a little on each frame, by an angle made from the frame's length, a speed and
 * an axis vector.
 */
#include "core/placement/SimpleRotator.h"

#include "engine/scene/Time.h"

namespace minnow {

void SimpleRotator::Describe(Fields<SimpleRotator>& fields) {
    fields.Data("_target", &SimpleRotator::_target);
    fields.Data("_rotateSpeed", &SimpleRotator::rotateSpeed);
    fields.Data("_rotateAxis", &SimpleRotator::_rotateAxis);
    fields.Data("_unscaledTime", &SimpleRotator::_unscaledTime);
}

void SimpleRotator::OnFrame() {
    const float step = (_unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * rotateSpeed.Value();
    // Multiplying on the right turns about the target's own axes, and normalizing keeps rounding
    // errors from building up over many frames. At speed 2, an axis of (0, 90, 0) and a frame of
    // 0.1 s give a turn of 18 degrees about y.
    _target->setLocalRotation(glm::normalize(_target->localRotation() * Euler(_rotateAxis * step)));
}

}  // namespace minnow
