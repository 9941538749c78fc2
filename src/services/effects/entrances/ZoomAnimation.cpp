/*
 * Builds the zoom as either a repeating tween or a sequence of delay, zoom and optional hiding. It
 * does not set the first scale itself: the base does that through `Prepare` before it plays.
 */
#include "services/effects/entrances/ZoomAnimation.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace minnow {

void ZoomAnimation::Describe(Fields<ZoomAnimation>& fields) {
    fields.Extends<TweenAnimation>();
    fields.Data("_startScale", &ZoomAnimation::_startScale);
    fields.Data("_endScale", &ZoomAnimation::_endScale);
    fields.Data("_ease", &ZoomAnimation::_ease);
    fields.Data("_duration", &ZoomAnimation::_duration).AtLeast(0);
    fields.Data("_delay", &ZoomAnimation::_delay).AtLeast(0);
    fields.Data("_autoHide", &ZoomAnimation::_autoHide);
    fields.Data("_autoHideDelay", &ZoomAnimation::_autoHideDelay).AtLeast(0);
    fields.Data("_hideEase", &ZoomAnimation::_hideEase);
    fields.Data("_loop", &ZoomAnimation::_loop);
    // The lower limit is the marker for endless looping, so that value is accepted too.
    fields.Data("_loopsCount", &ZoomAnimation::_loopsCount).AtLeast(kLoopForever);
    fields.Data("_loopType", &ZoomAnimation::_loopType);
    fields.Data("_tweenUpdate", &ZoomAnimation::_tweenUpdate);
}

Tween ZoomAnimation::Animate(Transform& source) {
    const Tween zoomIn = TweenScale(this, source, _endScale, _duration).SetEase(_ease);
    if (_loop) {
        return zoomIn.SetLoops(_loopsCount, _loopType).SetUnscaled(_tweenUpdate);
    }
    // With a `_delay` of 0.5, a `_duration` of 1 and an `_autoHideDelay` of 2, the zoom runs from
    // 0.5 to 1.5 seconds and the hiding from 3.5 to 4.5.
    const Sequence sequence =
        StartSequence(this).SetUnscaled(_tweenUpdate).AppendInterval(_delay).Append(zoomIn);
    if (_autoHide) {
        // Hiding takes the same `_duration` as the zoom in.
        sequence.AppendInterval(_autoHideDelay)
            .Append(TweenScale(this, source, _startScale, _duration).SetEase(_hideEase));
    }
    return sequence;
}

}  // namespace minnow
