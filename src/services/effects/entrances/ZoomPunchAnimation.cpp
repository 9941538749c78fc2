/*
 * Plays a punch of scale around the normal size, once or in a loop.
 */
#include "services/effects/entrances/ZoomPunchAnimation.h"

#include "engine/tween/PunchTweens.h"

namespace minnow {

void ZoomPunchAnimation::Describe(Fields<ZoomPunchAnimation>& fields) {
    fields.Extends<TweenAnimation>();
    fields.Data("_punch", &ZoomPunchAnimation::_punch);
    fields.Data("_duration", &ZoomPunchAnimation::_duration).AtLeast(0);
    fields.Data("_looped", &ZoomPunchAnimation::_looped);
    fields.Data("_loops", &ZoomPunchAnimation::_loops).AtLeast(kLoopForever);
}

Tween ZoomPunchAnimation::Animate(Transform& source) {
    constexpr int kVibrato = 2;
    // Brings the scale back to 1 first, so that a punch cut off halfway does not leave its size as
    // the base of the next.
    Restore();
    return PunchScale(this, source, _punch, _duration, kVibrato).SetLoops(_looped ? _loops : 1);
}

}  // namespace minnow
