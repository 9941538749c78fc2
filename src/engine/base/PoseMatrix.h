/*
 * Builds a 4x4 transform directly from its columns, with no matrix products.
 */
#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Scales, then turns, then moves.
inline Matrix PoseMatrix(Vector3 position, Quaternion rotation = kNoRotation, Vector3 scale = Vector3(1)) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each rotated axis is a column, stretched by its scale.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace engine
