/*
 * Builds ready-made motions from basic tweens and hands back the tween or sequence, so that
 * callers can chain more onto it. Start positions are mostly read when a function is called, not
 * when its part of the sequence begins. The `Ref`-free captures of targets and texts rely on those
 * objects being there while the tween runs.
 */
#include "core/motion/TweenMotionExtensions.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Text.h"

namespace minnow {

// Only the two x moves are in the returned sequence; y and z run beside it as separate tweens.
// From x 2 with `jumpPower` 3, destination x 10, `moveDuration` 1 and `jumpDuration` 0.25, x
// reaches 5 after 0.25 and 10 after another 0.75. `jumpDuration` must not exceed `moveDuration`,
// or the second part gets a negative length.
Sequence DOJumpX(Owner owner, Transform& target, Vector3 destination, float jumpPower, float moveDuration,
                 float jumpDuration, Ease moveEase) {
    TweenPosition(owner, target, Axis::Y, destination.y, moveDuration).SetEase(moveEase);
    TweenPosition(owner, target, Axis::Z, destination.z, moveDuration).SetEase(moveEase);
    const auto moveX = [&](float x, float duration) {
        return TweenPosition(owner, target, Axis::X, x, duration).SetEase(Ease::InOutSine);
    };
    return StartSequence(owner)
        .Append(moveX(target.position().x + jumpPower, jumpDuration))
        .Append(moveX(destination.x, moveDuration - jumpDuration));
}

Tween ConfigureWithId(Tween tween, Tag id, const Object& gameObject) {
    return tween.SetUpdate(UpdateType::Normal).SetUnscaled(false).SetTag(id).SetLink(gameObject);
}

Tween RelativeMove(Owner owner, Transform& target, Transform& destination, Vector3 localDelta,
                   float duration) {
    // The start is fixed at the call, while the destination's position is read at each step, so
    // the target homes in on a moving goal. If the destination goes away, the target stays where
    // it is for the rest of the tween.
    const auto follow = [&target, start = target.position(), end = Ref<Transform>(destination),
                         localDelta](float share) {
        if (end) {
            // Clamping keeps the target between start and goal even when an ease overshoots the
            // range 0 to 1.
            target.setPosition(ValueAt(start, end->position() + localDelta, Clamp01(share)));
        }
    };
    return TweenFloat(owner, 0, 1, duration, follow).SetTarget(target);
}

Sequence Jump(Owner owner, Transform& target, Vector3 jump, float duration) {
    // Remembered before the motion, so the second half returns exactly here. A duration of 1 gives
    // 0.5 out and 0.5 back.
    const Vector3 rest = target.localPosition();
    return StartSequence(owner)
        .Append(TweenLocalPosition(owner, target, rest + jump, duration / 2).SetEase(Ease::InOutSine))
        .Append(TweenLocalPosition(owner, target, rest, duration / 2).SetEase(Ease::InOutSine));
}

Sequence MoveUpWithZoomIn(Owner owner, Transform& target, Vector3 positionPunch, float targetScale,
                          float duration) {
    const Vector3 top = target.localPosition() + positionPunch;
    // `Join` runs the scaling alongside the move, so the whole takes `duration` once, not twice.
    return StartSequence(owner)
        .Append(TweenLocalPosition(owner, target, top, duration).SetEase(Ease::OutBack))
        .Join(TweenScale(owner, target, targetScale, duration));
}

Sequence MoveWithZoomOut(Owner owner, Transform& target, Vector3 targetPosition, float targetScale,
                         float duration) {
    return StartSequence(owner)
        .Append(TweenLocalPosition(owner, target, targetPosition, duration).SetEase(Ease::InQuad))
        .Join(TweenScale(owner, target, targetScale, duration).SetEase(Ease::InBack));
}

Sequence JumpUpWithScale(Owner owner, Transform& target, Vector3 positionPunch, float targetScale,
                         float inDuration, float outDuration, float endScale) {
    // The landing place is read while the sequence is being built, so the target comes back down
    // to where it stood at the call and not to the top of the jump. The total length is
    // `inDuration` plus `outDuration`.
    return StartSequence(owner)
        .Append(MoveUpWithZoomIn(owner, target, positionPunch, targetScale, inDuration))
        .Append(MoveWithZoomOut(owner, target, target.localPosition(), endScale, outDuration));
}

Tween DoCounter(Owner owner, Text& text, int start, int end, float duration,
                std::function<void(int)> onTextChanged) {
    const auto show = [&text, onTextChanged = std::move(onTextChanged)](int value) {
        text.setText(std::to_string(value));
        // The callback is optional, and it runs after the text already shows the new value.
        if (onTextChanged) {
            onTextChanged(value);
        }
    };
    return TweenInt(owner, start, end, duration, show).SetTarget(text);
}

Tween DoSmoothRotate(Owner owner, Transform& target, Vector3 rotationSpeed, float duration) {
    // The tween only measures time; the turning happens in the update. Multiplying on the right
    // turns about the target's own axes. Scaling by the frame time makes the speed a rate per
    // second: 90 with a frame of 0.02 turns by 1.8.
    return TweenWait(owner, duration).SetTarget(target).OnUpdate([&target, rotationSpeed] {
        target.setLocalRotation(target.localRotation() * Euler(rotationSpeed * Time::deltaTime()));
    });
}

}  // namespace minnow
