/*
 * Implements the vector, angle and rotation helpers on top of glm, taking and giving degrees while
 * glm works in radians. The rotation functions build on the scalar and vector ones, and degenerate
 * input such as a zero axis gets a fixed answer in place of a division by zero.
 */
#include "engine/base/Math.h"

namespace engine {

bool Rect::Contains(Vector2 point) const {
    return glm::all(glm::greaterThanEqual(point, min())) && glm::all(glm::lessThan(point, max()));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can put a tiny negative value at exactly `length`, outside the range; it becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, which wraps to 20; from 10 to 350 is 340, given as -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

float Angle(Vector3 from, Vector3 to) {
    // atan2 needs no unit vectors and stays accurate near 0 and 180, where an arccosine loses
    // digits.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quaternion Euler(Vector3 angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vector3 EulerAngles(Quaternion rotation) {
    // The third column is where forward points; its y gives pitch, and the remaining length tells
    // whether yaw can be read.
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vector3 angles{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        angles.y = std::atan2(axes[2].x, axes[2].z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn: call it yaw.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    angles = glm::degrees(angles);
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? kNoRotation : glm::angleAxis(glm::radians(angle), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) {
        return kNoRotation;
    }
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3(0)) {
        // Forward runs along `up`, so any sideways axis will do: the world's right, unless forward
        // nearly is that.
        x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? kRight : kForward, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Slerp(Quaternion from, Quaternion to, float share) {
    return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same turn; the absolute w picks the shorter way, up to
    // 180.
    return glm::degrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

}  // namespace engine
