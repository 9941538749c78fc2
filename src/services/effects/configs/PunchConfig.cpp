/*
 * Binds the settings of a punch to data, within limits, and plays them on a transform that the
 * caller picks.
 */
#include "services/effects/configs/PunchConfig.h"

#include "engine/content/Fields.h"
#include "engine/tween/PunchTweens.h"

namespace minnow {

void PunchConfig::Describe(Fields<PunchConfig>& fields) {
    fields.Extends<TweenConfig>();
    fields.Data("punch", &PunchConfig::punch);
    fields.Data("vibrato", &PunchConfig::vibrato).AtLeast(0);
    fields.Data("elasticity", &PunchConfig::elasticity).Between(0, 1);
}

// Changes nothing in the config, so one config can serve many targets.
Tween PunchConfig::GetTween(Owner owner, Transform& target) const {
    return PunchScale(owner, target, punch, duration, vibrato, elasticity);
}

}  // namespace minnow
