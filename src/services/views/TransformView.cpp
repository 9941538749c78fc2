/*
 * Describes the target and timing fields that RotateView and ZoomView take over through Extends.
 */
#include "services/views/TransformView.h"

namespace minnow {

void TransformView::Describe(Fields<TransformView>& fields) {
    fields.Data("_targetCurrentTransform", &TransformView::_targetCurrentTransform);
    // Optional because it is not read when the view animates its own transform.
    fields.Data("_target", &TransformView::_target).Optional();
    fields.Data("_duration", &TransformView::_duration).AtLeast(0);
    fields.Data("_ease", &TransformView::_ease);
    fields.Data("_customAxis", &TransformView::_customAxis);
    fields.Data("_useDelay", &TransformView::_useDelay);
    fields.Data("_showDelay", &TransformView::_showDelay).AtLeast(0);
    fields.Data("_hideDelay", &TransformView::_hideDelay).AtLeast(0);
    // target() dereferences _target whenever _targetCurrentTransform is off, so one of the two has
    // to be given.
    fields.Check([](const TransformView& view) { return view._targetCurrentTransform || view._target; },
                 "needs a _target, or _targetCurrentTransform");
}

}  // namespace minnow
