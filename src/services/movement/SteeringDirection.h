#pragma once

#include <optional>

#include "core/Engine.h"
#include "engine/scene/Transform.h"

namespace minnow {

/// Steering as the camera sees it: x to its right and y away from it, level with `up`, and at most 1 long.
inline Vector3 CameraRelative(Vector2 input, const Transform& camera, Vector3 up) {
    const Vector3 right = Normalized(ProjectOnPlane(camera.right(), up));
    const Vector3 forward = Normalized(ProjectOnPlane(camera.forward(), up));
    return ClampLength(right * input.x + forward * input.y, 1);
}

/// The rotation about the world's up axis that faces along `direction`; nothing when it has no level part.
inline std::optional<Quaternion> HeadingOf(Vector3 direction) {
    const Vector3 level = Normalized(Vector3(direction.x, 0, direction.z));
    return level == Vector3() ? std::nullopt : std::optional(LookRotation(level));
}

}  // namespace minnow
