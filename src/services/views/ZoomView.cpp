/*
 * Supplies the scale tweens that TransformView wraps with its ease and delay, using either the two
 * configured sizes or 0 and 1.
 */
#include "services/views/ZoomView.h"

#include "engine/tween/TransformTweens.h"

namespace minnow {

void ZoomView::Describe(Fields<ZoomView>& fields) {
    fields.Extends<TransformView>();
    fields.Data("_startScale", &ZoomView::_startScale);
    fields.Data("_endScale", &ZoomView::_endScale);
}

Tween ZoomView::StartShow(Transform& target, float duration) {
    if (customAxis()) {
        // Applied at once, ahead of any delay. Without a custom axis the show grows from whatever
        // scale the target has.
        target.setLocalScale(_startScale);
    }
    return TweenScale(this, target, customAxis() ? _endScale : Vector3(1), duration);
}

Tween ZoomView::StartHide(Transform& target, float duration) {
    return TweenScale(this, target, customAxis() ? _startScale : Vector3(0), duration);
}

}  // namespace minnow
