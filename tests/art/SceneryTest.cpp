/*
 * Loads one small level and checks what is made of its floor plan: the navigation grid, the walls
 * that bodies collide with, and the boulders and plants that dress it. Shore is the common
 * measure, with a depth that is positive in rock and negative in open water. The expected places
 * in the tests come from the numbers in kLevel, so the two must change together.
 */
#include "art/RegisterArt.h"
#include "art/scenery/Scenery.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

// A square with a large island and a clam, then a passage north to a round arena.
constexpr const char* kLevel = R"(
Ground:
  extends: templates/scenery/ground
  components:
    Scenery:
      biome: models/biomes/lagoon
      areas:
        - outline: [[-14, -12], [14, -12], [14, 12], [-14, 12]]
        - {center: [0, 28], radii: [9, 9]}
      passages: [{from: [0, 10], to: [0, 21]}]
      islands: [{center: [6, -3], radii: [4, 5]}]
      landmarks: [{model: models/landmarks/clam, at: [-8, -6]}]
)";

class SceneryTest : public testing::Test {
protected:
    SceneryTest() { world.LoadScene(kLevel); }

    TestWorld world{RegisterArt};
};

TEST_F(SceneryTest, APlanTooLargeToDressIsRefused) {
    std::string level = kLevel;
    // The arena's radii are swapped for ones that make it 1800 units long, far over the limit. The
    // text searched for must stay spelled as it is in kLevel.
    level.replace(level.find("[9, 9]"), 6, "[9, 900]");
    EXPECT_THAT(world.ErrorsOf(level), testing::HasSubstr("must fit into 250 by 250 units"));
}

TEST_F(SceneryTest, TheGridIsWalkableWhereThePlanHasOpenWater) {
    const Shore shore(world.First<Scenery>());
    const Vector2 clam{-8, -6};
    NavigationGrid& grid = *NavigationGrid::active();
    // The points cover x from -15 to 15 and z from -13 to 39, one unit apart, which takes in the
    // whole plan and a rim of rock. For i = 100 the point is x = 100 % 31 - 15 = -8 and z = 100 /
    // 31 - 13 = -10.
    for (int i = 0; i < 31 * 53; ++i) {
        const GridNode node = grid.GetNearest(Vector3(i % 31 - 15, 1, i / 31 - 13));
        // The node's own position is judged below, since it may lie a little off the point asked
        // for.
        const Vector2 point{node.worldPosition().x, node.worldPosition().z};
        // The clam counts as a disc of rock with a radius of 1.4. The larger of the two depths is
        // positive where either of them blocks the way.
        const float depth = std::max(shore.Depth(point), 1.4f - glm::distance(point, clam));
        // Water within one unit of an edge is left out, so the test doesn't fix how much clearance
        // the grid keeps there.
        if (depth > 0 || depth < -1) {
            ASSERT_EQ(node.walkable, depth < 0) << point.x << ", " << point.y;
        }
    }
    // Both points lie at z = 15, between the square and the arena: the first in the passage, the
    // second in the rock beside it.
    EXPECT_TRUE(grid.GetNearest({0, 1, 15}).walkable);
    EXPECT_FALSE(grid.GetNearest({6, 1, 15}).walkable);
}

TEST_F(SceneryTest, ABodyPressedAgainstTheWallSlidesRoundTheCornerIntoThePassage) {
    const Shore shore(world.First<Scenery>());
    // Steered at a slant towards the opening, and at the rock nine degrees aside of straight on.
    for (const Vector3& velocity : {Vector3(3, 0, 4), Vector3(0.8f, 0, 4.95f)}) {
        // The fish starts almost against the north wall: 11.3 plus its radius of 0.6 is 11.9, and
        // the wall stands at z = 12.
        Object& fish = world.Spawn(R"(
layer: Player
position: [-6, 1, 11.3]
components: {SphereCollider: {radius: 0.6}, Rigidbody: {}}
)");
        for (int frame = 0; frame < 180; ++frame) {
            // The velocity is set anew before each step, since a collision may have changed it;
            // this is how a steady push is kept up.
            fish.GetComponent<Rigidbody>()->setVelocity(velocity);
            world.Step();
            const Vector3 position = fish.transform().position();
            ASSERT_LT(shore.Depth({position.x, position.z}), -0.2f);
        }
        // The square ends at z = 12, so a fish beyond 17 must have got into the passage.
        EXPECT_GT(fish.transform().position().z, 17) << velocity.x;
        // The next fish starts at the same place and mustn't collide with this one.
        DestroyNow(fish);
    }
}

TEST_F(SceneryTest, BouldersLineTheWholeShoreAndLeaveTheLaneClear) {
    const FloorPlan& plan = world.First<Scenery>();
    const Shore shore(plan);
    std::vector<PlacedProp> boulders = Dress(plan, shore);
    std::erase_if(boulders, [&](const PlacedProp& prop) { return prop.model != plan.biome->boulder; });
    for (const PlacedProp& boulder : boulders) {
        // A boulder whose middle lies at least its own radius deep in the rock can't reach into
        // the water, give or take a hundredth.
        ASSERT_GE(shore.Depth(boulder.spot()), boulder.radius() - 0.01f);
    }
    for (const Contour& contour : shore.Contours(0)) {
        for (const Vector2& point : contour) {
            // The gap from a point of the shoreline to the rim of some boulder must stay under 1.5
            // units. A boulder of radius 2 thus covers points less than 3.5 from its middle.
            EXPECT_TRUE(std::ranges::any_of(boulders,
                                            [&](const PlacedProp& boulder) {
                                                return glm::distance(point, boulder.spot()) <
                                                       boulder.radius() + 1.5f;
                                            }))
                << point.x << ", " << point.y;
        }
    }
}

TEST_F(SceneryTest, ClumpsOfPlantsLineTheLanesButNotTheirMiddleOrThePassage) {
    const FloorPlan& plan = world.First<Scenery>();
    const Shore shore(plan);
    // Fringe plants are told from the rest by standing on the floor, more than half a unit out in
    // the water, with a model and at least the smallest width that the biome lists for its fringe.
    const auto isFringe = [&](const PlacedProp& prop) {
        return prop.position.y == 0 && shore.Depth(prop.spot()) < -0.5f &&
               std::ranges::any_of(plan.biome->fringe, [&](const Growth& growth) {
                   return growth.model == prop.model && prop.scale.x >= growth.scale.x - 0.01f;
               });
    };
    std::vector<PlacedProp> fringe = Dress(plan, shore);
    std::erase_if(fringe, [&](const PlacedProp& prop) { return !isFringe(prop); });
    // The checks in the loop would pass on an empty list, so a fair number of plants is required
    // first.
    EXPECT_GT(fringe.size(), 50U);
    for (const PlacedProp& plant : fringe) {
        // No plant stands 2.6 units or more from the shore, which keeps the middle of wide water
        // open.
        EXPECT_GT(shore.Depth(plant.spot()), -2.6f) << plant.spot().x << ", " << plant.spot().y;
        // The segment is the passage's centre line from kLevel; two units on either side of it
        // must stay free.
        EXPECT_GT(DistanceToSegment(plant.spot(), {0, 10}, {0, 21}), 2)
            << plant.spot().x << ", " << plant.spot().y;
    }
}

}  // namespace
}  // namespace minnow
