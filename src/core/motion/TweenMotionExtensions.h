#pragma once

#include <functional>

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Object;
class Text;
class Transform;
}  // namespace engine

namespace minnow {

// Ready-made motions. Each starts at once, in game time, and belongs to `owner`.

/// Swerves by `jumpPower` along x and then makes for the destination. The sequence is the x part alone: y and
/// z travel by themselves, along `moveEase`.
Sequence DOJumpX(Owner owner, Transform& target, Vector3 destination, float jumpPower, float moveDuration,
                 float jumpDuration, Ease moveEase);

/// Puts a tween on game time, tags it and links it to an object.
Tween ConfigureWithId(Tween tween, Tag id, const Object& gameObject);

/// Travels to `destination`, offset by `localDelta`, following it as it moves.
Tween RelativeMove(Owner owner, Transform& target, Transform& destination, Vector3 localDelta,
                   float duration);

/// Hops by `jump` and comes back.
Sequence Jump(Owner owner, Transform& target, Vector3 jump, float duration);

Sequence MoveUpWithZoomIn(Owner owner, Transform& target, Vector3 positionPunch, float targetScale,
                          float duration);
Sequence MoveWithZoomOut(Owner owner, Transform& target, Vector3 targetPosition, float targetScale,
                         float duration);
/// The two above, one after the other, ending where it began.
Sequence JumpUpWithScale(Owner owner, Transform& target, Vector3 positionPunch, float targetScale,
                         float inDuration, float outDuration, float endScale);

/// Counts in a label.
Tween DoCounter(Owner owner, Text& text, int start, int end, float duration,
                std::function<void(int)> onTextChanged = {});

/// Spins about the target's own axes, at `rotationSpeed` degrees a second on each.
Tween DoSmoothRotate(Owner owner, Transform& target, Vector3 rotationSpeed, float duration);

}  // namespace minnow
