/*
 * Checks how poses pass from parent to child and how rotations turn into Euler angles and back.
 * All vectors are compared by distance, with 1e-3 allowed for rounding.
 */
#include "support/TestWorld.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Transform, ChildrenFollowTheirParentsAndKeepTheirPoseWhenMoved) {
    TestWorld world;
    world.LoadScene(
        "Fish: {position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: {Mouth: {position: [0, 0, "
        "1]}}}");
    Transform& fish = world.Get("Fish").transform();
    Transform& mouth = world.Get("Fish/Mouth").transform();
    // The local (0, 0, 1) is doubled by the scale and turned to +x, then added to the parent: 1 +
    // 2 = 3.
    ExpectNear(mouth.position(), {3, 0, 0});

    fish.setPosition({0, 5, 0});
    ExpectNear(mouth.position(), {2, 5, 0});
    // The mouth is a child of the fish, so this would close a loop.
    EXPECT_THROW(fish.SetParent(mouth), std::logic_error);

    mouth.SetParent(nullptr);
    fish.setPosition({9, 9, 9});
    ExpectNear(mouth.position(), {2, 5, 0});
    ExpectNear(mouth.forward(), kRight);
    ExpectNear(mouth.localScale(), Vector3(2));

    // A scale of zero cannot be divided out to keep the child's place, so the child lands on its
    // parent; a NaN would fail the comparison.
    fish.setLocalScale(Vector3(0));
    mouth.SetParent(fish);
    ExpectNear(mouth.position(), {9, 9, 9});
}

TEST(Transform, EulerAnglesComeBackAsTheyWentIn) {
    for (const Vector3& angles :
         {Vector3(57, 0, 0), Vector3(10, 200, 30), Vector3(300, 45, 350), Vector3(90, 40, 0)}) {
        ExpectNear(EulerAngles(Euler(angles)), angles);
    }
    ExpectNear(Euler({90, 0, 0}) * kForward, -kUp);
    // Straight up is parallel to the usual up vector, and the direction is not of unit length.
    ExpectNear(LookRotation({0, 2, 0}) * kForward, kUp);
}

}  // namespace
}  // namespace engine
