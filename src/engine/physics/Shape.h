#pragma once

#include "engine/base/Math.h"

namespace engine {

/// A convex volume in the world: every point within `radius` of a box, its core.
/// A sphere's core is a point, a capsule's is a line, and a plain box has no radius.
struct Shape {
    Vector3 center;
    Quaternion rotation = kNoRotation;
    Vector3 extents;  // half the size of the core
    float radius = 0;

    static Shape Sphere(Vector3 center, float radius);
    static Shape Capsule(Vector3 from, Vector3 to, float radius);
    static Shape Box(Vector3 center, Vector3 size, Quaternion rotation = kNoRotation);

    Bounds bounds() const;
    /// How far the shape extends from its centre.
    float reach() const { return glm::length(extents) + radius; }
    /// From the surface to `point`; 0 or less inside.
    float DistanceTo(Vector3 point) const;
    /// Touching counts.
    bool Overlaps(const Shape& other) const;
};

/// The most by which a scale stretches any length.
inline float LargestScale(Vector3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

}  // namespace engine
