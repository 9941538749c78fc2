#include "engine/physics/Shape.h"

namespace engine {
namespace {

/// 0 for a point, 1 for a line, more for a plate or a box.
int Dimensions(const Shape& shape) {
    return (shape.extents.x > 0) + (shape.extents.y > 0) + (shape.extents.z > 0);
}

Vector3 ToLocal(const Shape& shape, Vector3 point) {
    return glm::conjugate(shape.rotation) * (point - shape.center);
}

/// From the nearest point of a box around the origin to `point`.
Vector3 Beyond(Vector3 extents, Vector3 point) {
    return point - glm::clamp(point, -extents, extents);
}

/// Along a line the squared distance to a box is convex and its slope is straight between the planes of the
/// box's faces, so the minimum lies between the two crossings where the slope changes sign.
float DistanceToLine(const Shape& box, const Shape& line) {
    const Vector3 half = line.rotation * line.extents;
    const Vector3 start = ToLocal(box, line.center - half);
    const Vector3 span = ToLocal(box, line.center + half) - start;
    const auto gapAt = [&](float share) { return Beyond(box.extents, start + span * share); };
    const auto slopeAt = [&](float share) { return glm::dot(gapAt(share), span); };

    float falling = 0;
    float rising = 1;
    if (slopeAt(falling) >= 0 || slopeAt(rising) <= 0) {
        return std::min(glm::length(gapAt(falling)), glm::length(gapAt(rising)));
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (const float face : {-box.extents[axis], box.extents[axis]}) {
            const float crossing = span[axis] != 0 ? (face - start[axis]) / span[axis] : 0;
            if (crossing > falling && crossing < rising) {
                (slopeAt(crossing) < 0 ? falling : rising) = crossing;
            }
        }
    }
    return glm::length(gapAt(Lerp(falling, rising, InverseLerp(slopeAt(falling), slopeAt(rising), 0))));
}

float HalfWidthAlong(const Shape& shape, const glm::mat3& axes, Vector3 direction) {
    return glm::dot(shape.extents, glm::abs(direction * axes)) + shape.radius;
}

/// Two boxes are apart when a face's normal, or the cross of two edges, separates them.
bool BoxesOverlap(const Shape& first, const Shape& second) {
    const glm::mat3 firstAxes = glm::mat3_cast(first.rotation);
    const glm::mat3 secondAxes = glm::mat3_cast(second.rotation);
    const auto separates = [&](Vector3 direction) {
        return std::abs(glm::dot(second.center - first.center, direction)) >
               HalfWidthAlong(first, firstAxes, direction) + HalfWidthAlong(second, secondAxes, direction);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(firstAxes[i]) || separates(secondAxes[i])) {
            return false;
        }
        for (int j = 0; j < 3; ++j) {
            if (separates(Normalized(glm::cross(firstAxes[i], secondAxes[j])))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

Shape Shape::Sphere(Vector3 center, float radius) {
    return {.center = center, .radius = radius};
}

Shape Shape::Capsule(Vector3 from, Vector3 to, float radius) {
    const Vector3 direction = Normalized(to - from);
    return {.center = (from + to) * 0.5f,
            .rotation = LookRotation(direction, std::abs(direction.y) < 0.9f ? kUp : kRight),
            .extents = {0, 0, glm::distance(from, to) * 0.5f},
            .radius = radius};
}

Shape Shape::Box(Vector3 center, Vector3 size, Quaternion rotation) {
    return {.center = center, .rotation = rotation, .extents = glm::abs(size) * 0.5f};
}

Bounds Shape::bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {center,
            {HalfWidthAlong(*this, axes, kRight), HalfWidthAlong(*this, axes, kUp),
             HalfWidthAlong(*this, axes, kForward)}};
}

float Shape::DistanceTo(Vector3 point) const {
    return glm::length(Beyond(extents, ToLocal(*this, point))) - radius;
}

bool Shape::Overlaps(const Shape& other) const {
    if (Dimensions(other) > Dimensions(*this)) {
        return other.Overlaps(*this);
    }
    switch (Dimensions(other)) {
        case 0: return DistanceTo(other.center) <= other.radius;
        case 1: return DistanceToLine(*this, other) <= radius + other.radius;
        default: return BoxesOverlap(*this, other);
    }
}

}  // namespace engine
