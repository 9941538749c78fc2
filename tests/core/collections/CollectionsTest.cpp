/*
 * Checks the ordering of points by distance, including ties, and the random choice from ranges and
 * lists, including empty ones.
 */
#include <set>

#include "core/collections/IEnumerableExtensions.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

TEST(Collections, EquallyDistantPointsKeepTheirOrder) {
    TestWorld world;
    world.LoadScene("far: {position: [5, 0, 0]}\nleft: {position: [-1, 0, 0]}\nright: {position: [1, 0, 0]}");
    const std::vector<Ref<Transform>> all = Scenes::current().roots();
    Transform& origin = Object::Create("origin").transform();
    EXPECT_EQ(OrderByDistance(all, {}), (std::vector{all[1], all[2], all[0]}));
    // Ties keep their order here too: reversing the ascending result would put right before left.
    EXPECT_EQ(OrderByDistanceDescending(all, {}), all);
    EXPECT_EQ(GetNearestPoint(origin, all), all[1]);
    // With no points to choose from, the asking transform itself is returned.
    EXPECT_EQ(GetNearestPoint(origin, {}), &origin);
}

TEST(Collections, RandomDrawsReachBothEnds) {
    TestWorld world;
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        // The range is given backwards and still yields 1 to 3, both ends included.
        drawn.insert({RandomOf(Vector2Int(3, 1)), RandomOf(std::vector{7, 8})});
    }
    EXPECT_EQ(drawn, (std::set{1, 2, 3, 7, 8}));
    EXPECT_EQ(RandomOf(std::vector<int>()), 0);
}

}  // namespace
}  // namespace minnow
