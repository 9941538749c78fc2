/*
 * Builds the tweens that move, scale and turn a `Transform`. Those with a fixed end value for a
 * position or scale hand a getter and setter to `TweenProperty`. The others give `TweenMotion` a
 * function that reads the start value and returns another, which writes the value for a given
 * share of the way. These closures hold the transform by reference, so `SetTarget` must name it
 * for the tween to stop when it goes.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/Transform.h"
#include "engine/tween/ValueTweens.h"

namespace engine {
namespace {

template <class Getter, class Setter>
Tween TweenCoordinate(Owner owner, Transform& target, Getter get, Setter set, Axis axis, float to,
                      float duration) {
    // Relies on `Axis` listing X, Y and Z in the order of the vector's components: `Axis::Y` gives
    // 1.
    const int index = static_cast<int>(axis);
    const auto getOne = [=](Transform& transform) -> float { return (transform.*get)()[index]; };
    const auto setOne = [=](Transform& transform, float value) {
        // Read afresh for each write, not kept from the start, or the other two coordinates would
        // be put back to old values.
        Vector3 vector = (transform.*get)();
        vector[index] = value;
        (transform.*set)(vector);
    };
    return TweenProperty(owner, target, getOne, setOne, to, duration);
}

/// Unlike `Slerp`, it follows an ease that overshoots.
Quaternion RotationAt(Quaternion from, Quaternion to, float share) {
    // The exact end value is returned at 1, free of rounding. Elsewhere the result is normalized,
    // since for nearly equal rotations `glm::slerp` mixes linearly, which does not keep unit
    // length.
    return share == 1 ? to : glm::normalize(glm::slerp(from, to, share));
}

}  // namespace

Tween TweenPosition(Owner owner, Transform& target, Vector3 to, float duration) {
    return TweenProperty(owner, target, &Transform::position, &Transform::setPosition, to, duration);
}

Tween TweenLocalPosition(Owner owner, Transform& target, Vector3 to, float duration) {
    return TweenProperty(owner, target, &Transform::localPosition, &Transform::setLocalPosition, to,
                         duration);
}

Tween TweenLocalPositionBy(Owner owner, Transform& target, Vector3 offset, float duration) {
    // The start position is captured when `begin` runs, not when the tween is made. Each write is
    // worked out from it, so rounding does not build up from frame to frame, but a local position
    // set by other code meanwhile is overwritten.
    const auto begin = [&target, offset]() -> Motion {
        return [&target, offset, from = target.localPosition()](float share) {
            target.setLocalPosition(from + offset * share);
        };
    };
    return TweenMotion(owner, duration, begin).SetTarget(target);
}

Tween TweenScale(Owner owner, Transform& target, Vector3 to, float duration) {
    return TweenProperty(owner, target, &Transform::localScale, &Transform::setLocalScale, to, duration);
}

Tween TweenScale(Owner owner, Transform& target, float to, float duration) {
    return TweenScale(owner, target, Vector3(to), duration);
}

Tween TweenScaleBy(Owner owner, Transform& target, Vector3 factor, float duration) {
    const auto begin = [&target, factor]() -> Motion {
        return [&target, factor, from = target.localScale()](float share) {
            // The factor applies to the starting scale, axis by axis: 2 with a factor of 1.5 heads
            // for 3.
            target.setLocalScale(ValueAt(from, from * factor, share));
        };
    };
    return TweenMotion(owner, duration, begin).SetTarget(target);
}

Tween TweenPosition(Owner owner, Transform& target, Axis axis, float to, float duration) {
    return TweenCoordinate(owner, target, &Transform::position, &Transform::setPosition, axis, to, duration);
}

Tween TweenLocalPosition(Owner owner, Transform& target, Axis axis, float to, float duration) {
    return TweenCoordinate(owner, target, &Transform::localPosition, &Transform::setLocalPosition, axis, to,
                           duration);
}

Tween TweenScale(Owner owner, Transform& target, Axis axis, float to, float duration) {
    return TweenCoordinate(owner, target, &Transform::localScale, &Transform::setLocalScale, axis, to,
                           duration);
}

Tween TweenRotation(Owner owner, Transform& target, Quaternion to, float duration) {
    const auto begin = [&target, to]() -> Motion {
        return [&target, from = target.rotation(), to](float share) {
            target.setRotation(RotationAt(from, to, share));
        };
    };
    return TweenMotion(owner, duration, begin).SetTarget(target);
}

Tween TweenLocalRotation(Owner owner, Transform& target, Quaternion to, float duration) {
    const auto begin = [&target, to]() -> Motion {
        return [&target, from = target.localRotation(), to](float share) {
            target.setLocalRotation(RotationAt(from, to, share));
        };
    };
    return TweenMotion(owner, duration, begin).SetTarget(target);
}

Tween TweenLookAt(Owner owner, Transform& target, Vector3 point, float duration, Vector3 up) {
    const auto begin = [&target, point, up]() -> Motion {
        const Quaternion from = target.rotation();
        const Vector3 direction = Normalized(point - target.position());
        // With the target already at the point there is no direction to face, so it keeps its
        // rotation for the whole duration. The end rotation is worked out once, and does not
        // follow if the target moves during the turn.
        const Quaternion to = direction == Vector3(0) ? from : LookRotation(direction, up);
        return [&target, from, to](float share) { target.setRotation(RotationAt(from, to, share)); };
    };
    return TweenMotion(owner, duration, begin).SetTarget(target);
}

Tween TweenLocalRotationBy(Owner owner, Transform& target, Vector3 angles, float duration) {
    const auto begin = [&target, angles]() -> Motion {
        return [&target, from = target.localRotation(), angles](float share) {
            // The angles are scaled, not the rotations blended, so full turns survive: 720 degrees
            // at a share of 0.25 is half a turn, where blending between two equal rotations would
            // show none. Multiplying on the right makes the turn about the target's own axes.
            target.setLocalRotation(from * Euler(angles * share));
        };
    };
    return TweenMotion(owner, duration, begin).SetTarget(target);
}

Tween TweenJump(Owner owner, Transform& target, Vector3 to, float height, int jumps, float duration) {
    // Zero or negative `jumps` count as one arc.
    const auto begin = [&target, to, height, arcs = static_cast<float>(std::max(jumps, 1))]() -> Motion {
        return [&target, from = target.position(), to, height, arcs](float share) {
            // With two arcs, a share of 0.25 is halfway through the first, and 4 * 0.5 * 0.5 gives
            // the full height. At a share of 1 the fraction is 0, so the lift is gone on landing.
            const float inArc = glm::fract(share * arcs);
            target.setPosition(ValueAt(from, to, share) + kUp * (4 * height * inArc * (1 - inArc)));
        };
    };
    // Replaces the default ease, which would slow the later arcs. A caller can still set another
    // on the returned handle.
    return TweenMotion(owner, duration, begin).SetEase(Ease::Linear).SetTarget(target);
}

}  // namespace engine
