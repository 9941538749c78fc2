/*
 * Loops a swipe by chaining the base class's press and release with two moves between a start and
 * an end position. Each move opens with StartStep, so one that is started alone replaces what was
 * playing, while StartSliding strings all four into a single sequence.
 */
#include "services/pointers/HandPointerSlider.h"

#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"

namespace minnow {

void HandPointerSlider::Describe(Fields<HandPointerSlider>& fields) {
    fields.Extends<TappingHand>();
    fields.Data("_startSlidingOnStart", &HandPointerSlider::_startSlidingOnStart);
    fields.Data("_startLocalPos", &HandPointerSlider::_startLocalPos);
    fields.Data("_endLocalPos", &HandPointerSlider::_endLocalPos);
    fields.Data("_moveDuration", &HandPointerSlider::_moveDuration).AtLeast(0);
    fields.Data("_moveBackDuration", &HandPointerSlider::_moveBackDuration).AtLeast(0);
}

void HandPointerSlider::OnEnable() {
    if (_startSlidingOnStart) {
        StartSliding();
    }
}

Tween HandPointerSlider::StartSliding(int loops) {
    // A swipe that was cut short may have left the hand elsewhere, and the press does not move
    // this transform.
    transform().setLocalPosition(_startLocalPos);
    // Tagged last, since each step kills what has the tag.
    const Sequence swipe =
        StartSequence(this).Append(Press()).Append(Slide()).Append(Repel()).Append(SlideBack());
    return swipe.SetTag(this).SetLoops(loops);
}

void HandPointerSlider::ResetToDefault() {
    // The base kills the tweens first, or a running move could carry the hand off again.
    TappingHand::ResetToDefault();
    transform().setLocalPosition(_startLocalPos);
}

Tween HandPointerSlider::MoveTo(Vector3 position, float duration, Ease ease) {
    return StartStep().Append(TweenLocalPosition(this, transform(), position, duration).SetEase(ease));
}

}  // namespace minnow
