/*
 * Loads an orders generator from an inline asset and checks the sets it makes against the ranges
 * and level differences given there.
 */
#include "app/GameRegistry.h"
#include "flow/levels/orders/LoopLevelOrdersGenerator.h"
#include "support/TestWorld.h"

namespace minnow {

namespace {

TEST(Orders, ASetUsesEachLevelDifferenceOnceAndThenZero) {
    TestWorld world{GameRegistry()};
    world.AddAsset("data/orders", R"(
class: LoopLevelOrdersGenerator
_setsCountRange: [2, 2]
_orderLevelDeltas: [-1, 1, 2]
_ordersCountRange: [4, 4]
_orderTargetRange: [5, 7]
)");
    const LevelOrdersPreset preset =
        world.world().assets().Load<LoopLevelOrdersGenerator>("data/orders").GetOrders();
    EXPECT_EQ(preset.setsCount(), 2);
    EXPECT_EQ(preset.totalOrdersCount(), 8);
    for (const OrderSetPreset& set : preset.GetSets()) {
        std::vector<int> deltas;
        for (const OrderPreset& order : set.orders) {
            deltas.push_back(order.levelDelta);
            // The target is settled per order: both ends of its range are the same number from 5
            // to 7.
            EXPECT_EQ(order.amountRange.x, order.amountRange.y);
            EXPECT_THAT(order.amountRange.x, testing::AnyOf(5, 6, 7));
        }
        // Four orders share three differences, so each is used once and the fourth order, placed
        // last, gets 0.
        EXPECT_THAT(deltas, testing::UnorderedElementsAre(-1, 1, 2, 0));
        EXPECT_EQ(deltas.back(), 0);
    }
}

}  // namespace

}  // namespace minnow
