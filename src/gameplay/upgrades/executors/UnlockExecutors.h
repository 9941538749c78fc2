#pragma once

#include "core/configs/IdConfig.h"
#include "gameplay/upgrades/executors/PlayerViewUpgrade.h"

namespace minnow {

/// Switches on one of the attacks that the player carries.
class EnablePlayerAttackExecutor final : public PlayerViewUpgrade {
public:
    static void Describe(Fields<EnablePlayerAttackExecutor>& fields);

    void Execute(Sender sender) override;

private:
    FloatModifier modifier() const override { return Plus(1); }

    Ref<IdConfig> _attackConfig;
};

/// Calls the next companion.
class NewSummonExecutorConfig final : public SelectableUpgradeExecutor {
public:
    void Execute(Sender sender) override;
    std::string GetBuffString(int) const override { return "+1"; }
};

}  // namespace minnow
