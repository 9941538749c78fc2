/*
 * Binds both the named ease and the drawn curve, whichever is in use, since `curve` only picks the
 * one that `ease()` returns.
 */
#include "services/effects/configs/MoveConfig.h"

#include "engine/content/Fields.h"

namespace minnow {

void MoveConfig::Describe(Fields<MoveConfig>& fields) {
    fields.Extends<TweenConfig>();
    fields.Data("curve", &MoveConfig::curve);
    fields.Data("_animationCurve", &MoveConfig::_animationCurve);
    fields.Data("_ease", &MoveConfig::_ease);
}

}  // namespace minnow
