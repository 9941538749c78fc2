/*
 * Supplies the rotation tweens that TransformView wraps with its ease and delay. With a custom
 * axis they run between the two configured rotations; otherwise both showing and hiding turn the
 * target to kNoRotation.
 */
#include "services/views/RotateView.h"

#include "engine/tween/TransformTweens.h"

namespace minnow {

void RotateView::Describe(Fields<RotateView>& fields) {
    fields.Extends<TransformView>();
    fields.Data("_startRotation", &RotateView::_startRotation);
    fields.Data("_endRotation", &RotateView::_endRotation);
}

Tween RotateView::StartShow(Transform& target, float duration) {
    if (customAxis()) {
        // Set at once, before any delay runs, so that the show starts from the hidden pose
        // wherever the last tween stopped.
        target.setLocalEulerAngles(_startRotation);
    }
    return TweenLocalRotation(this, target, customAxis() ? Euler(_endRotation) : kNoRotation, duration);
}

Tween RotateView::StartHide(Transform& target, float duration) {
    return TweenLocalRotation(this, target, customAxis() ? Euler(_startRotation) : kNoRotation, duration);
}

}  // namespace minnow
