#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Each of these starts from where `target` is when the tween first plays, and is dropped if `target` goes.

enum class Axis { X, Y, Z };

Tween TweenPosition(Owner owner, Transform& target, Vector3 to, float duration);
Tween TweenLocalPosition(Owner owner, Transform& target, Vector3 to, float duration);
Tween TweenLocalPositionBy(Owner owner, Transform& target, Vector3 offset, float duration);
Tween TweenScale(Owner owner, Transform& target, Vector3 to, float duration);
Tween TweenScale(Owner owner, Transform& target, float to, float duration);
Tween TweenScaleBy(Owner owner, Transform& target, Vector3 factor, float duration);

// One coordinate only; other code is free to move the other two meanwhile.
Tween TweenPosition(Owner owner, Transform& target, Axis axis, float to, float duration);
Tween TweenLocalPosition(Owner owner, Transform& target, Axis axis, float to, float duration);
Tween TweenScale(Owner owner, Transform& target, Axis axis, float to, float duration);

// These turn the shortest way. For angles, pass `Euler(angles)`.
Tween TweenRotation(Owner owner, Transform& target, Quaternion to, float duration);
Tween TweenLocalRotation(Owner owner, Transform& target, Quaternion to, float duration);
Tween TweenLookAt(Owner owner, Transform& target, Vector3 point, float duration, Vector3 up = kUp);
/// Turns about the target's own axes by the whole of `angles`, however many turns that is.
Tween TweenLocalRotationBy(Owner owner, Transform& target, Vector3 angles, float duration);

/// Travels to `to` at an even pace in `jumps` arcs, each `height` above the straight line.
Tween TweenJump(Owner owner, Transform& target, Vector3 to, float height, int jumps, float duration);

}  // namespace engine
