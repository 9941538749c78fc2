#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// A punch springs out by `punch`, swings to and fro ever less, and ends exactly where it began.
// `vibrato` is swings a second; there are always at least two, out and back. `elasticity`, from 0 to 1, is
// how far a swing back goes past the starting point.

Tween PunchScale(Owner owner, Transform& target, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween PunchPosition(Owner owner, Transform& target, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
/// `punch` is in degrees, about the target's own axes.
Tween PunchRotation(Owner owner, Transform& target, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
/// Hands `set` the value as it swings about `rest`.
Tween PunchVector3(Owner owner, Vector3 rest, Vector3 punch, float duration, int vibrato, float elasticity,
                   std::function<void(Vector3)> set);

/// Jolts the local position about by up to `strength` on each axis, `vibrato` times a second, and ends where
/// it began. Each jolt goes against the last, give or take `randomness` degrees.
Tween ShakePosition(Owner owner, Transform& target, Vector3 strength, float duration, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

}  // namespace engine
