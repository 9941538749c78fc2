/*
 * Builds a punch from two eased moves in a row, which the base class plays once or loops.
 */
#include "services/effects/punches/PositionBouncer.h"

#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace minnow {

void PositionBouncer::Describe(Fields<PositionBouncer>& fields) {
    fields.Extends<LoopingPunch>();
    fields.Data("_startDelay", &PositionBouncer::_startDelay).AtLeast(0);
    fields.Data("_delta", &PositionBouncer::_delta);
    fields.Data("_moveTime", &PositionBouncer::_time).AtLeast(0);
    fields.Data("_ease", &PositionBouncer::_ease);
}

Tween PositionBouncer::StartPunch(Transform& model) {
    // With a `_delta` of (0, 10, 0) the target moves to y 10 and then to y -10, each stroke
    // lasting `_time`.
    return StartSequence(this)
        .Append(TweenLocalPosition(this, model, _delta, _time).SetEase(_ease))
        .Append(TweenLocalPosition(this, model, -_delta, _time).SetEase(_ease));
}

}  // namespace minnow
