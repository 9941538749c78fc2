/*
 * Helpers over vectors and transforms that hold no state and keep to simple arithmetic. The
 * `Transform` overloads read world positions or forward axes and hand them to the vector versions,
 * so both kinds give the same answer. The setters read a position, change one component and write
 * the whole vector back.
 */
#include "core/maths/VectorExtensions.h"

#include "engine/scene/Random.h"

namespace minnow {

float SqrDistance(const Transform& firstPoint, const Transform& secondPoint) {
    return SqrDistance(firstPoint.position(), secondPoint.position());
}

bool IsSame(Vector3 vector1, Vector2 vector2, float maxDistance) {
    // Compares squares, which spares a square root. The z of `vector1` counts in full, since the
    // other point lies at z 0.
    return SqrDistance(vector1, XY(vector2)) <= maxDistance * maxDistance;
}

bool SameDirection(Vector3 forwardSource, Vector3 forwardTarget) {
    return glm::dot(forwardSource, forwardTarget) > 0;
}

bool SameDirection(const Transform& source, const Transform& target) {
    return SameDirection(source.forward(), target.forward());
}

Ref<Transform> GetNearestPoint(Transform& firstPoint, const std::vector<Ref<Transform>>& points) {
    // Squared distances sort the same way as real ones, so they are enough to find the nearest.
    const auto distanceTo = [&](const Ref<Transform>& point) { return SqrDistance(firstPoint, *point); };
    return points.empty() ? Ref(&firstPoint) : *std::ranges::min_element(points, {}, distanceTo);
}

Vector3 GetPointOnCircle(Vector3 targetPoint, Vector3 center, float radius) {
    // Height is dropped before normalizing, so only the ground direction counts. With center (1,
    // 5, 1), target (4, 9, 1) and radius 2, the offset (3, 0) becomes (2, 0) and the result is (3,
    // 0, 1).
    return XZ(XZ(center) + Normalized(XZ(targetPoint - center)) * radius);
}

float DivideVectorValue(float source, float divider) {
    return source == 0 || divider == 0 ? 0 : source / divider;
}

Vector3 Divide(Vector3 source, Vector3 divider) {
    return {DivideVectorValue(source.x, divider.x), DivideVectorValue(source.y, divider.y),
            DivideVectorValue(source.z, divider.z)};
}

Vector3 NormalizeInvert(Vector3 vector) {
    return {vector.x > 0 ? 0 : 1, vector.y > 0 ? 0 : 1, vector.z > 0 ? 0 : 1};
}

float GetAverage(Vector3 vector) {
    return (vector.x + vector.y + vector.z) / 3;
}

float RandomOf(Vector2 range) {
    return Random::Range(Min(range), Max(range));
}

int RandomOf(Vector2Int range) {
    // The added 1 brings the upper end into the draw: (5, 2) becomes `Range(2, 6)` and yields 2 to
    // 5.
    return Random::Range(Min(range), Max(range) + 1);
}

void SetX(Transform& target, float x) {
    target.setPosition(WithX(target.position(), x));
}

void SetY(Transform& target, float y) {
    target.setPosition(WithY(target.position(), y));
}

void SetZ(Transform& target, float z) {
    target.setPosition(WithZ(target.position(), z));
}

void SetLocalX(Transform& target, float x) {
    target.setLocalPosition(WithX(target.localPosition(), x));
}

void SetLocalY(Transform& target, float y) {
    target.setLocalPosition(WithY(target.localPosition(), y));
}

void SetLocalZ(Transform& target, float z) {
    target.setLocalPosition(WithZ(target.localPosition(), z));
}

}  // namespace minnow
