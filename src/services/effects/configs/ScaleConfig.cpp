/*
 * Joins the inherited duration and easing with a final scale given by the caller.
 */
#include "services/effects/configs/ScaleConfig.h"

#include "engine/tween/TransformTweens.h"

namespace minnow {

Tween ScaleConfig::GetTween(Owner owner, Vector3 scale, Transform& target) const {
    return TweenScale(owner, target, scale, duration).SetEase(ease());
}

}  // namespace minnow
