/*
 * Binds the settings of the fade and plays it from `_startValue` to `_endValue`.
 */
#include "services/effects/entrances/AlphaAnimation.h"

#include "engine/ui/UiTweens.h"

namespace minnow {

void AlphaAnimation::Describe(Fields<AlphaAnimation>& fields) {
    fields.Extends<TweenAnimation>();
    fields.Data("_canvasGroup", &AlphaAnimation::_canvasGroup);
    fields.Data("_startValue", &AlphaAnimation::_startValue).Between(0, 1);
    fields.Data("_endValue", &AlphaAnimation::_endValue).Between(0, 1);
    fields.Data("_duration", &AlphaAnimation::_duration).AtLeast(0);
    fields.Data("_delay", &AlphaAnimation::_delay).AtLeast(0);
}

Tween AlphaAnimation::Animate(CanvasGroup& source) {
    // Stops the fade started by `OnEnable` and sets `_canvasGroup` to its start, where it also
    // stays during the delay.
    Restore();
    return TweenFade(this, source, _endValue, _duration).SetDelay(_delay);
}

}  // namespace minnow
