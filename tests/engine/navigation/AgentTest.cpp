/*
 * Swims agents over a 40 by 40 ground and checks that they arrive smoothly, wait at closed ways,
 * get out of rocks and keep clear of each other. Tests put up walls or shapes, set a destination
 * and step the world until the agent stops. Stopping is not arriving, since an agent also stops at
 * the nearest place it can reach, so the distance is checked as well.
 */
#include <random>

#include "engine/navigation/Agent.h"
#include "engine/navigation/AgentAvoidance.h"
#include "engine/navigation/AgentCylinderShape.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Walls.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

class AgentTest : public testing::Test {
protected:
    AgentTest() {
        world.LoadScene(
            "Ground: {position: [0, 1, 0], components: {NavigationGrid: {size: [40, 40]}, Walls: {}}}");
    }

    Walls& walls() { return world.Get<Walls>("Ground"); }
    Agent& AddFish(Vector3 position) {
        Object& fish =
            world.Spawn("components: {Agent: {speed: 5}, AgentCylinderShape: {}, AgentAvoidance: {}}");
        fish.transform().setPosition(position);
        return *fish.GetComponent<Agent>();
    }
    bool Arrives(const Agent& agent) {
        return world.AdvanceUntil([&] { return agent.isStopped(); }, 20);
    }
    static float Distance(const Agent& agent, Vector3 point) {
        return glm::distance(agent.transform().position(), point);
    }

    TestWorld world;
};

TEST_F(AgentTest, CrossesARockFieldSmoothlyWithoutLeavingWalkableGroundOrGettingStuck) {
    std::mt19937 random(3);
    const auto anywhere = [&] { return std::uniform_real_distribution<float>(-21, 21)(random); };
    for (int i = 0; i < 50; ++i) {
        walls().AddPillar({anywhere(), anywhere()}, 1.3f);
    }
    const Grid& grid = NavigationGrid::active()->grid();
    const Vector2 start = *grid.NearestWalkable({});
    Agent& fish = AddFish({start.x, 1, start.y});
    for (int trip = 0; trip < 150; ++trip) {
        // Trips take turns at 30, 60 and 144 frames a second, as steering must hold at each.
        world.frameTime = 1.0f / std::array{30.0f, 60.0f, 144.0f}[trip % 3];
        fish.SetDestination({anywhere(), 1, anywhere()});
        world.Step();
        // The time for the way at full speed, with 30 percent and 1.5 seconds to spare: 20 units
        // at speed 5 get 6.7 seconds.
        const float allowed = fish.remainingDistance() / fish.speed() * 1.3f + 1.5f;
        for (float seconds = 0; !fish.isStopped(); seconds += world.frameTime) {
            const Vector3 heading = fish.transform().forward();
            world.Step();
            // The limit follows the frame time: about 6 a frame at 60 frames a second, 12 at 30.
            ASSERT_LT(Angle(heading, fish.transform().forward()), 362 * world.frameTime);
            ASSERT_NE(grid.AreaAt(OnPlane(fish.transform().position())), 0);
            ASSERT_LT(seconds, allowed) << "trip " << trip;
        }
        // A destination in another area cannot be reached, so arrival is asked for only within the
        // area the fish started in.
        if (grid.AreaAt(OnPlane(fish.destination())) == grid.AreaAt(start)) {
            EXPECT_LT(Distance(fish, fish.destination()), 0.2f);
        }
    }
}

TEST_F(AgentTest, WaitsAtAClosedGateAndPassesOnceItsRegionIsUpdated) {
    walls().AddStretch({-25, 0}, {-4, 0}, 2);
    walls().AddStretch({4, 0}, {25, 0}, 2);
    Collider& gate =
        *world.Spawn("{layer: Wall, position: [0, 1, 0], components: {BoxCollider: {size: [7, 2, 2]}}}")
             .GetComponent<Collider>();
    Agent& fish = AddFish({0, 1, -10});
    fish.SetDestination({10.2f, 1, 10});
    ASSERT_TRUE(Arrives(fish));
    // With the gate shut the fish rests on its own side, at the node nearest the destination: x =
    // 10.2 falls to the node at 10.25.
    EXPECT_LT(Distance(fish, {10.25f, 1, -1.75f}), 0.2f);

    fish.SetDestination({-10, 1, 10});
    world.Advance(0.5f);
    // The gate opens with the fish already under way, which must then find the new way without
    // another SetDestination.
    gate.setEnabled(false);
    NavigationGrid::active()->UpdateRegion(gate.bounds());
    ASSERT_TRUE(Arrives(fish));
    EXPECT_LT(Distance(fish, {-10, 1, 10}), 0.2f);
    // x = 3.3 lies within the gate's half width of 3.5, so its node is updated too, and the wall
    // that starts at 4 must still block it.
    EXPECT_FALSE(NavigationGrid::active()->GetNearest({3.3f, 1, 0}).walkable) << "the wall beside it stays";
}

TEST_F(AgentTest, TakesADestinationWhileDisabledAndSwimsOutOfTheRockItIsPutIn) {
    walls().AddPillar({10, 0}, 3);
    Agent& fish = AddFish({0, 1, 0});
    fish.setEnabled(false);
    fish.SetDestination({0, 1, 10});
    world.Advance(0.5f);
    EXPECT_EQ(Distance(fish, {0, 1, 0}), 0);

    fish.setEnabled(true);
    world.Advance(0.5f);
    // This is 2.24 from the pillar's centre, inside its radius of 3. The destination set while
    // disabled still holds.
    fish.transform().setPosition({12, 1, -1});
    ASSERT_TRUE(Arrives(fish));
    EXPECT_LT(Distance(fish, {0, 1, 10}), 0.2f);
}

TEST_F(AgentTest, PassesOthersAtTheirPresentRadiusUnlessAvoidanceIsOff) {
    Agent& fish = AddFish({0, 1, -8});
    Agent& other = AddFish({0, 1, 8});
    // Sends the fish across z = 0 from whichever side it is on, so it can be called again and
    // again, and returns the smallest distance between the two centres on the way.
    const auto nearestPass = [&] {
        float nearest = 99;
        fish.SetDestination({0, 1, fish.transform().position().z < 0 ? 8 : -8});
        EXPECT_TRUE(world.AdvanceUntil([&] {
            nearest = std::min(nearest, Distance(fish, other.transform().position()));
            return fish.isStopped();
        }));
        return nearest;
    };
    other.SetDestination({0, 1, -8});
    EXPECT_GT(nearestPass(), 0.7f) << "head-on";

    other.Stop();
    other.transform().setPosition({0, 1, 0});
    other.GetComponent<AgentCylinderShape>()->setRadius(3);
    // The bound of 3.2 exceeds the other's radius of 3, so the fish's own size has to count too.
    // With avoidance off, the fish swims straight through.
    EXPECT_GT(nearestPass(), 3.2f);
    fish.GetComponent<AgentAvoidance>()->setEnabled(false);
    EXPECT_LT(nearestPass(), 0.3f);
}

TEST_F(AgentTest, AChaserPressesCalmlyAgainstItsPreyAndKeepsFacingIt) {
    world.Spawn("{position: [0, 1, 0], components: {AgentCylinderShape: {radius: 1}}}");
    Agent& fish = AddFish({0, 1, -8});
    fish.SetDestination({0, 1, 0});
    // Eight units at speed 5 take 1.6 seconds, so after 4 the fish has long been held up by the
    // shape around its destination.
    world.Advance(4);
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        ASSERT_NEAR(Distance(fish, {0, 1, 0}), 1.15f, 0.35f);
        ASSERT_LT(glm::length(fish.velocity()), 0.3f);
        ASSERT_LT(Angle(fish.transform().forward(), kForward), 5);
    }
}

}  // namespace
}  // namespace engine
