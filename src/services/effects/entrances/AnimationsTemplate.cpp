/*
 * Scales a target up to a given size or down to nothing, from whatever scale it has.
 */
#include "services/effects/entrances/AnimationsTemplate.h"

#include "engine/tween/TransformTweens.h"

namespace minnow::AnimationsTemplate {

Tween ZoomIn(Owner owner, Transform& target, float zoom, float duration) {
    return TweenScale(owner, target, zoom, duration).SetEase(Ease::OutBack);
}

// `InBack` swells a little before shrinking, mirroring the overshoot of `OutBack`.
Tween ZoomOut(Owner owner, Transform& target, float duration) {
    return TweenScale(owner, target, 0, duration).SetEase(Ease::InBack);
}

}  // namespace minnow::AnimationsTemplate
