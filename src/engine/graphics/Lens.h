#pragma once

#include <array>

#include "engine/base/Math.h"

namespace engine {

/// A point of view with perspective: where it stands, where it looks and how much it takes in.
struct Lens {
    Vector3 position;
    Quaternion rotation = kNoRotation;
    float fieldOfView = 35;    // vertical, degrees
    float aspect = 9.0f / 16;  // width / height
    float nearPlane = 1;
    float farPlane = 300;

    /// A lens `distance` away from `target`, looking at it from above by `pitch` and turned by `yaw`.
    static Lens Orbiting(Vector3 target, float distance, float pitch, float yaw = 0);

    Matrix viewProjection() const;

    /// x and y run from 0 at the bottom left to 1 at the top right; z is the distance ahead of the lens.
    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
};

/// What a lens can see, for leaving out what it cannot.
class Frustum {
public:
    explicit Frustum(const Lens& lens);

    bool Touches(Vector3 center, float radius) const;
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> _planes;  // facing inwards
};

}  // namespace engine
