#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};
inline const Quaternion kNoRotation{1, 0, 0, 0};

/// An upright rectangle, from its bottom left corner.
struct Rect {
    Vector2 position;
    Vector2 size;

    Vector2 min() const { return position; }
    Vector2 max() const { return position + size; }
    Vector2 center() const { return position + size * 0.5f; }
    bool Contains(Vector2 point) const;
    /// With `margin` added on every side.
    Rect Grown(Vector2 margin) const { return {position - margin, size + margin * 2.0f}; }
    /// The part shared with `other`; without size when there is none.
    Rect Overlap(Rect other) const {
        const Vector2 corner = glm::max(min(), other.min());
        return {corner, glm::max(glm::min(max(), other.max()) - corner, 0.0f)};
    }
    /// Whether the two share some area; touching edges share none.
    bool Overlaps(Rect other) const {
        const Rect shared = Overlap(other);
        return shared.size.x > 0 && shared.size.y > 0;
    }
    float area() const { return size.x * size.y; }
    /// The smallest that holds both.
    Rect Around(Rect other) const {
        const Vector2 corner = glm::min(min(), other.min());
        return {corner, glm::max(max(), other.max()) - corner};
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the world's axes.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

template <class T>
T Lerp(const T& from, const T& to, float share) {
    return LerpUnclamped(from, to, Clamp01(share));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& vector, float maxLength) {
    return SqrLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
float Angle(Vector3 from, Vector3 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// The rotation by z, then x, then y.
Quaternion Euler(Vector3 angles);
/// The inverse of `Euler`, each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
/// The rotation that turns z towards `forward`; none for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion Slerp(Quaternion from, Quaternion to, float share);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);
float Angle(Quaternion from, Quaternion to);

}  // namespace engine
