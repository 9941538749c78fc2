/*
 * Draws a random scale and a random angle for each axis, and writes both to a transform as local
 * values.
 */
#include "core/placement/TransformRandomizer.h"

#include "core/maths/VectorExtensions.h"
#include "engine/scene/Random.h"

namespace minnow {

void RandomPose::Describe(Fields<RandomPose>& fields) {
    fields.Data("_scaleRange", &RandomPose::_scaleRange);
    fields.Data("_rotationMin", &RandomPose::_rotationMin);
    fields.Data("_rotationMax", &RandomPose::_rotationMax);
}

void RandomPose::ApplyTo(Transform& target) const {
    // One draw serves all three axes, so the scale is uniform. It replaces the present scale
    // instead of multiplying it.
    target.setLocalScale(Vector3(RandomOf(_scaleRange)));
    Vector3 angles;
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        // Each axis has its own range and its own draw, so the three angles are independent.
        angles[axis] = Random::Range(_rotationMin[axis], _rotationMax[axis]);
    }
    target.setLocalEulerAngles(angles);
}

void TransformEditorRandomizer::Describe(Fields<TransformEditorRandomizer>& fields) {
    fields.Extends<RandomPose>();
    fields.Data("_target", &TransformEditorRandomizer::_target);
}

}  // namespace minnow
