#pragma once

#include "gameplay/upgrades/executors/PlayerViewUpgrade.h"

namespace minnow {

/// Makes more meals drop a coin.
class CoinChanceUpgradeExecutor final : public ModifierUpgrade {
public:
    static void Describe(Fields<CoinChanceUpgradeExecutor>& fields);

private:
    ModifiedValue<float>& target() const override;
};

/// Makes dropped coins worth more.
class CoinValueUpgradeExecutor final : public ModifierUpgrade {
public:
    static void Describe(Fields<CoinValueUpgradeExecutor>& fields);

private:
    ModifiedValue<float>& target() const override;
};

}  // namespace minnow
