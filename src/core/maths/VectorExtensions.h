#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/scene/Transform.h"

namespace minnow {

// Copies with one component changed.

inline Vector3 WithX(Vector3 vector, float x) {
    return {x, vector.y, vector.z};
}
inline Vector3 WithY(Vector3 vector, float y) {
    return {vector.x, y, vector.z};
}
inline Vector3 WithZ(Vector3 vector, float z) {
    return {vector.x, vector.y, z};
}
[[nodiscard]] inline Vector3 SetX(Vector3 vector, float x) {
    return WithX(vector, x);
}
[[nodiscard]] inline Vector3 SetY(Vector3 vector, float y) {
    return WithY(vector, y);
}
[[nodiscard]] inline Vector3 SetZ(Vector3 vector, float z) {
    return WithZ(vector, z);
}
inline Vector3 OnlyY(Vector3 vector) {
    return {0, vector.y, 0};
}

// Between two and three components.

inline Vector2 XZ(Vector3 vector) {
    return {vector.x, vector.z};
}
inline Vector3 XZ(Vector2 vector) {
    return {vector.x, 0, vector.y};
}
inline Vector3 XY(Vector2 vector) {
    return {vector.x, vector.y, 0};
}

// Distances and directions.

inline float SqrDistance(Vector3 firstPoint, Vector3 secondPoint) {
    return SqrLength(firstPoint - secondPoint);
}
float SqrDistance(const Transform& firstPoint, const Transform& secondPoint);
/// Whether `vector2`, taken as (x, y, 0), lies within `maxDistance`.
bool IsSame(Vector3 vector1, Vector2 vector2, float maxDistance);
/// Whether the two are less than a right angle apart.
bool SameDirection(Vector3 forwardSource, Vector3 forwardTarget);
bool SameDirection(const Transform& source, const Transform& target);
/// The first of the nearest points; `firstPoint` itself when there are none.
Ref<Transform> GetNearestPoint(Transform& firstPoint, const std::vector<Ref<Transform>>& points);
/// The point `radius` away from `center` toward the target, at height 0.
Vector3 GetPointOnCircle(Vector3 targetPoint, Vector3 center, float radius);

// Component by component.

/// 0 where either is 0.
float DivideVectorValue(float source, float divider);
Vector3 Divide(Vector3 source, Vector3 divider);
/// 0 where the component is positive, else 1.
Vector3 NormalizeInvert(Vector3 vector);
float GetAverage(Vector3 vector);

template <class Predicate>
bool Have(Vector3 source, Predicate predicate) {
    return predicate(source.x) || predicate(source.y) || predicate(source.z);
}

// A pair of numbers as a range, in either order.

template <class Number>
Number Min(glm::vec<2, Number> range) {
    return std::min(range.x, range.y);
}
template <class Number>
Number Max(glm::vec<2, Number> range) {
    return std::max(range.x, range.y);
}
inline Vector2 Abs(Vector2 vector) {
    return glm::abs(vector);
}
inline float Sum(Vector2 vector) {
    return vector.x + vector.y;
}
float RandomOf(Vector2 range);
/// Both ends are included.
int RandomOf(Vector2Int range);

// One component of an object's position.

void SetX(Transform& target, float x);
void SetY(Transform& target, float y);
void SetZ(Transform& target, float z);
void SetLocalX(Transform& target, float x);
void SetLocalY(Transform& target, float y);
void SetLocalZ(Transform& target, float z);

}  // namespace minnow
