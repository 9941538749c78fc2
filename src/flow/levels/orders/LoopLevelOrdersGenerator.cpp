/*
 * Builds a level's orders at random within ranges that content gives. GetOrders appends one
 * finished set after another from GetSet, which keeps nothing between sets.
 */
#include "flow/levels/orders/LoopLevelOrdersGenerator.h"

#include "core/collections/IEnumerableExtensions.h"
#include "engine/base/Log.h"

namespace minnow {

void LoopLevelOrdersGenerator::Describe(Fields<LoopLevelOrdersGenerator>& fields) {
    fields.Data("_setsCountRange", &LoopLevelOrdersGenerator::_setsCountRange);
    fields.Data("_orderLevelDeltas", &LoopLevelOrdersGenerator::_orderLevelDeltas);
    fields.Data("_ordersCountRange", &LoopLevelOrdersGenerator::_ordersCountRange);
    fields.Data("_orderTargetRange", &LoopLevelOrdersGenerator::_orderTargetRange);
}

LevelOrdersPreset LoopLevelOrdersGenerator::GetOrders() const {
    LogInfo("({}, {})", _setsCountRange.x, _setsCountRange.y);
    LevelOrdersPreset preset;
    // The limit is drawn again at each test, and the first low draw ends the loop: draws of 3, 2
    // and 2 give two sets.
    for (int set = 0; set < RandomOf(_setsCountRange); ++set) {
        LogInfo("set {}", set);
        preset.sets.push_back(GetSet());
    }
    LogInfo("Generated {} sets", preset.setsCount());
    return preset;
}

OrderSetPreset LoopLevelOrdersGenerator::GetSet() const {
    OrderSetPreset set;
    // A fresh copy lets each set start from the full list.
    std::vector<int> unused = _orderLevelDeltas;
    for (int order = 0; order < RandomOf(_ordersCountRange); ++order) {
        LogInfo("order {}", order);
        const int delta = RandomOf(unused);
        // Removes one entry only, so a delta listed twice can come up twice in a set. When the
        // list has run out, nothing is found and nothing is erased.
        if (const auto drawn = std::ranges::find(unused, delta); drawn != unused.end()) {
            unused.erase(drawn);
        }
        set.orders.emplace_back(delta, RandomOf(_orderTargetRange));
    }
    return set;
}

}  // namespace minnow
