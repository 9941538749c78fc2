#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/content/Fields.h"

namespace minnow {

/// A request to hunt a number of fishes of one strength.
struct OrderPreset {
    static void Describe(Fields<OrderPreset>& fields);

    OrderPreset() = default;
    OrderPreset(int delta, Vector2Int range) : levelDelta(delta), amountRange(range) {}
    OrderPreset(int delta, int amount) : OrderPreset(delta, Vector2Int(amount)) {}

    int levelDelta = 0;  // the fish's level less the player's
    Vector2Int amountRange{0};
};

/// Orders that are given together.
struct OrderSetPreset {
    static void Describe(Fields<OrderSetPreset>& fields);

    std::vector<OrderPreset> orders;
};

/// Whatever can give a level its orders.
class ILevelOrdersPreset {
public:
    virtual ~ILevelOrdersPreset() = default;

    virtual const std::vector<OrderSetPreset>& GetSets() const = 0;
};

/// The orders of one level, set after set.
struct LevelOrdersPreset final : ILevelOrdersPreset {
    static void Describe(Fields<LevelOrdersPreset>& fields);

    LevelOrdersPreset() = default;
    explicit LevelOrdersPreset(std::vector<OrderSetPreset> orderSets) : sets(std::move(orderSets)) {}

    int setsCount() const { return static_cast<int>(sets.size()); }
    int totalOrdersCount() const;
    const std::vector<OrderSetPreset>& GetSets() const override { return sets; }

    std::vector<OrderSetPreset> sets;
};

}  // namespace minnow
