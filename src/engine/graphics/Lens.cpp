/*
 * Builds a lens's matrix, converts points between world and viewport, and tests spheres and boxes
 * against what the lens sees. Both conversions scale by `Spread`, which makes them inverse to each
 * other except for points level with the lens. A `Frustum` takes its planes from the matrix once,
 * so a lens that has changed needs a new one.
 */
#include "engine/graphics/Lens.h"

namespace engine {
namespace {

/// Half the width and height of the picture, one unit ahead of the lens.
Vector2 Spread(const Lens& lens) {
    // With 35 degrees and an aspect of 9/16 this is about 0.18 by 0.32.
    return Vector2(lens.aspect, 1) * std::tan(glm::radians(lens.fieldOfView) / 2);
}

}  // namespace

Lens Lens::Orbiting(Vector3 target, float distance, float pitch, float yaw) {
    const Quaternion rotation = Euler({pitch, yaw, 0});
    return {target - rotation * kForward * distance, rotation};
}

Matrix Lens::viewProjection() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane) *
           glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vector3 Lens::WorldToViewport(Vector3 point) const {
    const Vector3 seen = glm::conjugate(rotation) * (point - position);
    // A point level with the lens has no place in the picture, and dividing by its depth would
    // blow up. It gets the centre and depth 0.
    if (std::abs(seen.z) < 1e-6f) {
        return {0.5f, 0.5f, 0};
    }
    // At the right edge `seen.x` equals the spread times the depth, so x is 1 * 0.5 + 0.5 = 1.
    // Behind the lens z is negative.
    return {Vector2(seen) / (Spread(*this) * seen.z) * 0.5f + 0.5f, seen.z};
}

Vector3 Lens::ViewportToWorld(Vector3 point) const {
    return position + rotation * Vector3((Vector2(point) * 2.0f - 1.0f) * Spread(*this), 1) * point.z;
}

Frustum::Frustum(const Lens& lens) {
    // GLM indexes matrices by column, so transposing gives the rows. A visible point has -w <= x
    // <= w, and likewise y and z; each half of that is one plane, the last row plus or minus
    // another.
    const Matrix rows = glm::transpose(lens.viewProjection());
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (Vector4& plane : _planes) {
        // With normals of length 1, the dot products below are distances in world units and can be
        // compared with a radius.
        plane /= glm::length(Vector3(plane));
    }
}

bool Frustum::Touches(Vector3 center, float radius) const {
    // May still be true for a sphere just outside a corner, but is never false for one in view.
    return std::ranges::all_of(_planes,
                               [&](Vector4 plane) { return glm::dot(plane, Vector4(center, 1)) >= -radius; });
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](Vector4 plane) {
        // How far the box extends along the plane's normal: a normal of (0.6, 0.8, 0) and extents
        // of (1, 2, 1) give 2.2.
        const float reach = glm::dot(glm::abs(Vector3(plane)), bounds.extents);
        return glm::dot(plane, Vector4(bounds.center, 1)) >= -reach;
    });
}

}  // namespace engine
