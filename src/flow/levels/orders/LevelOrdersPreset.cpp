/*
 * Names the fields through which content fills orders, sets and whole levels, and adds up the
 * orders of a level.
 */
#include "flow/levels/orders/LevelOrdersPreset.h"

namespace minnow {

void OrderPreset::Describe(Fields<OrderPreset>& fields) {
    fields.Data("levelDelta", &OrderPreset::levelDelta);
    fields.Data("amountRange", &OrderPreset::amountRange);
}

void OrderSetPreset::Describe(Fields<OrderSetPreset>& fields) {
    fields.Data("orders", &OrderSetPreset::orders);
}

void LevelOrdersPreset::Describe(Fields<LevelOrdersPreset>& fields) {
    fields.Data("sets", &LevelOrdersPreset::sets);
}

// Sums over the sets: sets of 2 and 3 orders give 5, and an empty set adds nothing.
int LevelOrdersPreset::totalOrdersCount() const {
    std::size_t count = 0;
    for (const OrderSetPreset& set : sets) {
        count += set.orders.size();
    }
    return static_cast<int>(count);
}

}  // namespace minnow
