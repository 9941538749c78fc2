/*
 * Moves one shape away from another and checks that they overlap just short of the distance at
 * which their surfaces part, and no longer just beyond it. Each case holds two shapes, a direction
 * and that distance, and is tried both ways round, since the answer must not depend on the order.
 */
#include <gtest/gtest.h>

#include "engine/physics/Shape.h"

namespace engine {
namespace {

TEST(Shape, EveryPairOfKindsMeetsWhereItsSurfacesDo) {
    const Shape ball = Shape::Sphere({}, 1);
    const Shape rod = Shape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f);
    const Shape post = Shape::Capsule({0, -2, 0}, {0, 2, 0}, 0.5f);
    // Lies square to the direction it is moved in, so that its middle and not a cap meets the
    // cube's edge.
    const Shape slanted = Shape::Capsule({-3, 0, 3}, {3, 0, -3}, 0.5f);
    const Shape cube = Shape::Box({}, {2, 2, 2});
    const Shape diamond = Shape::Box({}, {2, 2, 2}, Euler({0, 45, 0}));
    const Shape wedge = Shape::Box({}, {2, 2, 2}, Euler({0, 0, 45}));
    const float root2 = std::sqrt(2.0f);

    const struct {
        const char* name;
        Shape fixed;
        Shape moved;
        Vector3 direction;
        // How far both reach towards each other, added up: the rod's cap at 2 + 0.5 and a ball of
        // 1 make 3.5, and a box of side 2 turned by 45 degrees reaches root2.
        float touchAt;
    } cases[] = {
        {"sphere, sphere", ball, ball, kRight, 2},
        {"capsule's cap, sphere", rod, ball, kRight, 3.5f},
        {"capsule's side, sphere", rod, ball, kForward, 1.5f},
        {"box's edge, sphere", cube, ball, {1, 0, 1}, root2 + 1},
        {"crossed capsules", rod, post, kForward, 1},
        {"parallel capsules", rod, rod, kForward, 1},
        {"capsules end to end", rod, rod, kRight, 5},
        {"box's edge, capsule's middle", cube, slanted, {1, 0, 1}, root2 + 0.5f},
        {"box's face, box's edge", cube, diamond, kRight, 1 + root2},
        {"crossed box edges", diamond, wedge, kRight, 2 * root2},
    };
    for (const auto& [name, fixed, moved, direction, touchAt] : cases) {
        for (const float distance : {0.0f, touchAt - 0.01f, touchAt + 0.01f}) {
            Shape other = moved;
            // Without normalizing, {1, 0, 1} would stretch the distance by root2.
            other.center += Normalized(direction) * distance;
            EXPECT_EQ(fixed.Overlaps(other), distance < touchAt) << name << " at " << distance;
            EXPECT_EQ(other.Overlaps(fixed), distance < touchAt) << name << ", swapped, at " << distance;
        }
    }
}

}  // namespace
}  // namespace engine
