/*
 * Builds rotations from an axis and an angle in radians, and from them the turn that points
 * `kForward` at a target.
 */
#include "core/maths/QuaternionExtensions.h"

namespace minnow::QuaternionExtensions {

Quaternion CreateFromAxisAngle(Vector3 axis, float angle) {
    return {std::cos(angle / 2), axis * std::sin(angle / 2)};
}

Quaternion LookAt(Vector3 sourcePoint, Vector3 destinationPoint) {
    constexpr float kParallel = 1e-6f;
    const Vector3 direction = Normalized(destinationPoint - sourcePoint);
    const float dot = glm::dot(kForward, direction);
    // Exactly opposite directions have a zero cross product and so no axis; a half turn about
    // `kUp` serves instead.
    if (std::abs(dot + 1) < kParallel) {
        return CreateFromAxisAngle(kUp, kPi);
    }
    if (std::abs(dot - 1) < kParallel || direction == Vector3(0)) {
        return kNoRotation;
    }
    return CreateFromAxisAngle(Normalized(glm::cross(kForward, direction)), std::acos(dot));
}

}  // namespace minnow::QuaternionExtensions
