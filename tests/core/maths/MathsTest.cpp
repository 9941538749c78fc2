/*
 * Checks points projected onto a circle and rotations that look in a direction, with the awkward
 * inputs included.
 */
#include "core/maths/QuaternionExtensions.h"
#include "core/maths/VectorExtensions.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

TEST(Maths, APointOnACircleLiesAtHeightZero) {
    // The point lies along z from the centre, so the result is 1 + 2 = 3 there, with the height
    // dropped.
    EXPECT_EQ(GetPointOnCircle({1, 9, 5}, {1, 4, 1}, 2), Vector3(1, 0, 3));
    // Straight above the centre there is no direction to take, and the centre itself comes back,
    // at height zero.
    EXPECT_EQ(GetPointOnCircle({1, 9, 1}, {1, 4, 1}, 2), Vector3(1, 0, 1));
}

TEST(Maths, LookAtTurnsForwardOntoAnyDirection) {
    // The opposite of forward is included because a half turn has no single axis.
    for (const Vector3& direction : {kForward, -kForward, kRight, Normalized(Vector3(1, 2, -3))}) {
        const Quaternion turn = QuaternionExtensions::LookAt(kUp, kUp + direction * 3.0f);
        EXPECT_LT(SqrDistance(turn * kForward, direction), 1e-8f);
    }
}

}  // namespace
}  // namespace minnow
