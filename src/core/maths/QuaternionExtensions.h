#pragma once

#include "core/Engine.h"
#include "engine/base/Math.h"

/// Rotations by the shortest arc, with no regard for which way is up.
namespace minnow::QuaternionExtensions {

/// `axis` has length 1; `angle` is in radians.
Quaternion CreateFromAxisAngle(Vector3 axis, float angle);
/// The rotation that turns the forward axis onto the direction from one point to the other.
Quaternion LookAt(Vector3 sourcePoint, Vector3 destinationPoint);

}  // namespace minnow::QuaternionExtensions
