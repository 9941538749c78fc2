/*
 * Builds a punch from two eased scale tweens in a row, up to 1 plus `_punch` and back to 1.
 */
#include "services/effects/punches/Puncher.h"

#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace minnow {

void Puncher::Describe(Fields<Puncher>& fields) {
    fields.Extends<LoopingPunch>();
    fields.Data("_startDelay", &Puncher::_startDelay).AtLeast(0);
    fields.Data("_punch", &Puncher::_punch);
    // This fills the base class's `_time`, which is one stroke, so a whole punch takes twice as
    // long.
    fields.Data("_zoomTime", &Puncher::_time).AtLeast(0);
    fields.Data("_ease", &Puncher::_ease);
}

Tween Puncher::StartPunch(Transform& model) {
    return StartSequence(this)
        .Append(TweenScale(this, model, Vector3(1) + _punch, _time).SetEase(_ease))
        .Append(TweenScale(this, model, 1, _time).SetEase(_ease));
}

}  // namespace minnow
