/*
 * Tries the navigation classes without a world: a Grid baked from shapes, the PathFinder that runs
 * over it, and a SpatialHash of circles. A bake marks nodes near solids unwalkable and sorts the
 * ground into areas, which tell what is connected, and rooms, which outlast a bake of just one
 * region. The larger tests draw seeded random fields and compare the results with direct distance
 * checks.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/navigation/Grid.h"
#include "engine/navigation/PathFinder.h"
#include "engine/navigation/SpatialHash.h"

namespace engine {
namespace {

Grid Baked(const std::vector<Shape>& solids, bool walledIn = false) {
    Grid grid({.center = {0, 1, 0}, .size = {40, 40}, .walledIn = walledIn});
    grid.Bake(solids, grid.bounds());
    return grid;
}

TEST(Grid, TheNearestNodeMayBeUnwalkableAndStillHasNeighbours) {
    const Grid grid = Baked({Shape::Sphere({0, 1, 0}, 2)});
    const GridNode inRock = grid.GetNearest({0.3f, 7, -0.1f});
    EXPECT_FALSE(inRock.walkable);
    // Nodes stand 0.5 apart at odd quarters, with positions in thousandths: 0.3 and -0.1 fall to
    // 0.25 and -0.25, and the height of 7 is ignored.
    EXPECT_EQ(inRock.position, Vector3Int(250, 1000, -250));
    int neighbours = 0;
    grid.ForEachConnection(inRock, [&](const GridNode&) { ++neighbours; });
    EXPECT_EQ(neighbours, 8);

    // The node at 2.25 is outside the rock's radius of 2 but too near it; the one at 2.75 is far
    // enough.
    EXPECT_FALSE(grid.GetNearest({2.3f, 1, 0}).walkable) << "within the clearance";
    EXPECT_TRUE(grid.GetNearest({2.8f, 1, 0}).walkable);
    // Wild coordinates still give a node at the edge: the last one, at 19.75, for 1e30 and the
    // first, at -19.75, for NaN.
    EXPECT_EQ(grid.GetNearest({1e30f, 1, NAN}).position, Vector3Int(19750, 1000, -19750));
}

TEST(Grid, AWallThatGoesJoinsItsTwoSidesButLeavesThemTwoRooms) {
    const Shape gate = Shape::Box({0, 1, 0}, {41, 2, 0.6f});
    Grid grid = Baked({gate});
    const Vector2 south{0, -3};
    const Vector2 north{0, 3};
    EXPECT_NE(grid.AreaAt(south), grid.AreaAt(north));
    // Bakes only the strip the gate covered, now without solids. The gate was 41 long on a grid of
    // 40, so until now there was no way round it.
    grid.Bake({}, gate.bounds());
    EXPECT_EQ(grid.AreaAt(south), grid.AreaAt(north));
    EXPECT_NE(grid.RoomAt(south), grid.RoomAt(north));
    EXPECT_EQ(grid.NearestInRoom(north, grid.RoomAt(north)), north);
    const std::optional<Vector2> kept = grid.NearestInRoom(north, grid.RoomAt(south));
    ASSERT_TRUE(kept);
    EXPECT_LT(kept->y, -0.3f);
    EXPECT_GT(kept->y, -1.5f);

    grid.Bake({}, grid.bounds());
    EXPECT_EQ(grid.RoomAt(south), grid.RoomAt(north)) << "a bake of the whole grid lays the rooms anew";
}

TEST(Grid, GroundOutsideTheWallsCanBeRuledOut) {
    const Grid grid = Baked({Shape::Box({10, 1, 0}, {1, 2, 20}), Shape::Box({-10, 1, 0}, {1, 2, 20}),
                             Shape::Box({0, 1, 10}, {20, 2, 1}), Shape::Box({0, 1, -10}, {20, 2, 1})},
                            true);
    EXPECT_TRUE(grid.GetNearest({5, 1, 5}).walkable);
    EXPECT_FALSE(grid.GetNearest({15, 1, 5}).walkable);
}

TEST(PathFinder, EveryLegOfEveryWayThroughARockFieldIsClear) {
    std::mt19937 random(1);
    const auto anywhere = [&] { return std::uniform_real_distribution<float>(-22, 22)(random); };
    std::vector<Shape> rocks;
    for (int i = 0; i < 70; ++i) {
        rocks.push_back(Shape::Sphere({anywhere(), 1, anywhere()}, 1.5f));
    }
    const Grid grid = Baked(rocks);
    PathFinder finder;
    std::vector<Vector2> corners;
    for (int i = 0; i < 500; ++i) {
        Vector2 from = *grid.NearestWalkable({anywhere(), anywhere()});
        const Vector2 to{anywhere(), anywhere()};
        finder.Find(grid, from, to, corners);
        // The corners run from the end of the way back to its start, so front() is where it ends,
        // and the loop below walks them in reverse. The way ends at the target itself just when
        // both ends share an area.
        EXPECT_EQ(corners.front() == to, grid.AreaAt(to) == grid.AreaAt(from));
        for (auto corner = corners.rbegin(); corner != corners.rend(); from = *corner++) {
            for (float share = 0; share <= 1; share += 0.01f) {
                const Vector2 point = Lerp(from, *corner, share);
                for (const Shape& rock : rocks) {
                    ASSERT_GT(rock.DistanceTo({point.x, 1, point.y}), 0.1f) << "way " << i;
                }
            }
        }
    }
}

TEST(SpatialHash, FindsExactlyTheOverlappingCirclesOfAnySize) {
    std::mt19937 random(2);
    const auto between = [&](float min, float max) {
        return std::uniform_real_distribution(min, max)(random);
    };
    std::vector<Circle> circles;
    for (int i = 0; i < 1500; ++i) {
        // Every fiftieth circle has a radius of 9 against 0.2 to 1.5 for the rest, so large ones
        // must be found far from their centres.
        circles.push_back({{between(-200, 200), between(-20, 20)}, i % 50 == 0 ? 9 : between(0.2f, 1.5f)});
    }
    SpatialHash hash;
    hash.Build(circles);
    for (const Circle& area : circles) {
        const auto overlaps = [&](const Circle& other) {
            return glm::distance(area.center, other.center) <= area.radius + other.radius;
        };
        int found = 0;
        // A true overlap adds 1 and a false one 1000, so a missed, repeated or wrong report moves
        // the sum off the direct count. Each circle also has to find itself.
        hash.ForEachOverlapping(
            area, [&](int index, const Circle&) { found += overlaps(circles[index]) ? 1 : 1000; });
        ASSERT_EQ(found, std::count_if(circles.begin(), circles.end(), overlaps));
    }
}

}  // namespace
}  // namespace engine
