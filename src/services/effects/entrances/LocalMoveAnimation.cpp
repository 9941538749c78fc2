/*
 * Binds the settings of the slide and plays it towards a fixed offset from its start.
 */
#include "services/effects/entrances/LocalMoveAnimation.h"

#include "engine/tween/TransformTweens.h"

namespace minnow {

void LocalMoveAnimation::Describe(Fields<LocalMoveAnimation>& fields) {
    fields.Extends<TweenAnimation>();
    fields.Data("_startPosition", &LocalMoveAnimation::_startPosition);
    fields.Data("_positionDelta", &LocalMoveAnimation::_positionDelta);
    fields.Data("_moveTime", &LocalMoveAnimation::_moveTime).AtLeast(0);
    fields.Data("_delay", &LocalMoveAnimation::_delay).AtLeast(0);
    fields.Data("_ease", &LocalMoveAnimation::_ease);
}

Tween LocalMoveAnimation::Animate(Transform& source) {
    // The goal is counted from `_startPosition`, not from where `source` is, so replays do not
    // drift: a start of -3 and a delta of 3 end at 0 each time.
    return TweenLocalPosition(this, source, _startPosition + _positionDelta, _moveTime)
        .SetEase(_ease)
        .SetDelay(_delay);
}

}  // namespace minnow
