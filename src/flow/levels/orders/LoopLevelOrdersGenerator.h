#pragma once

#include <vector>

#include "engine/content/DataObject.h"
#include "flow/levels/orders/LevelOrdersPreset.h"

namespace minnow {

/// Makes up orders for a loop level.
class LoopLevelOrdersGenerator final : public DataObject {
public:
    static void Describe(Fields<LoopLevelOrdersGenerator>& fields);

    /// Both counts are drawn anew before every set and order, so the low ends of their ranges come up more.
    LevelOrdersPreset GetOrders() const;

private:
    OrderSetPreset GetSet() const;

    Vector2Int _setsCountRange{0};
    std::vector<int> _orderLevelDeltas;  // a set uses each once, and then 0
    Vector2Int _ordersCountRange{0};
    Vector2Int _orderTargetRange{0};
};

}  // namespace minnow
