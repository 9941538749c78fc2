/*
 * Binds the settings of the arc to data and starts tosses with them. A toss reads the curves and
 * offsets from here at each step, but takes `_duration` once, when it starts.
 */
#include "services/effects/MoveFx.h"

#include "engine/scene/Object.h"

namespace minnow {

void MoveFx::Describe(Fields<MoveFx>& fields) {
    fields.Data("_duration", &MoveFx::_duration).AtLeast(0);
    fields.Data("_slideCurve", &MoveFx::_slideCurve);
    fields.Data("_yCurve", &MoveFx::_yCurve);
    fields.Data("_yDecreaseCurve", &MoveFx::_yDecreaseCurve);
    fields.Data("_xOffset", &MoveFx::_xOffset);
    fields.Data("_yOffset", &MoveFx::_yOffset);
    fields.Data("_rotate", &MoveFx::_rotate);
}

MoveTween MoveFx::Move(Transform& target, Transform& destinationPoint, Vector3 destinationDelta,
                       bool changeParent, float progress, bool localMove) {
    // The constructor already starts the toss, and the setters then fill in the state it shares.
    return MoveTween(target, destinationPoint, *this)
        .SetDestinationDelta(destinationDelta)
        .SetChangeParent(changeParent)
        .SetProgress(progress)
        .SetLocalMove(localMove);
}

}  // namespace minnow
