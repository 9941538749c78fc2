/*
 * Turns the object from its start to its end rotation at each enabling.
 */
#include "services/effects/entrances/RotateAnimation.h"

#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"

namespace minnow {

void RotateAnimation::Describe(Fields<RotateAnimation>& fields) {
    fields.Data("_startRotate", &RotateAnimation::_startRotate);
    fields.Data("_endRotate", &RotateAnimation::_endRotate);
    fields.Data("_duration", &RotateAnimation::_duration).AtLeast(0);
    fields.Data("_delay", &RotateAnimation::_delay).AtLeast(0);
    fields.Data("_ease", &RotateAnimation::_ease);
}

void RotateAnimation::OnEnable() {
    // Set at once, so the object waits in this rotation during the delay. It also clears whatever
    // angle an interrupted turn left, as `OnDisable` only stops the tween.
    transform().setLocalEulerAngles(_startRotate);
    _rotateTween =
        TweenLocalRotation(this, transform(), Euler(_endRotate), _duration).SetEase(_ease).SetDelay(_delay);
}

}  // namespace minnow
