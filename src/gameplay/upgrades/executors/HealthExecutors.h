#pragma once

#include "gameplay/upgrades/executors/PlayerViewUpgrade.h"

namespace minnow {

/// Raises the maximum health, and heals by the modifier's operand.
class HealthUpgradeExecutor final : public PlayerViewUpgrade {
public:
    static void Describe(Fields<HealthUpgradeExecutor>& fields);

    void Execute(Sender sender) override;

private:
    FloatModifier modifier() const override { return _healthModifier; }

    FloatModifier _healthModifier;
};

/// Heals to the full.
class HealUpgradeExecutor final : public PlayerViewUpgrade {
public:
    static void Describe(Fields<HealUpgradeExecutor>& fields);

    void Execute(Sender sender) override;

private:
    FloatModifier modifier() const override { return _shownModifier; }

    FloatModifier _shownModifier;  // for the text only
};

/// Grants spare lives.
class ReviveUpgradeExecutor final : public PlayerViewUpgrade {
public:
    static void Describe(Fields<ReviveUpgradeExecutor>& fields);

    void Execute(Sender sender) override;

private:
    FloatModifier modifier() const override { return Plus(_revivesAmount); }

    int _revivesAmount = 1;
};

/// Lets more meals heal.
class LifeStealChanceUpgradeExecutor final : public PairedUpgrade {
public:
    static void Describe(Fields<LifeStealChanceUpgradeExecutor>& fields);

    LifeStealChanceUpgradeExecutor() : PairedUpgrade(Half::Chance) {}

private:
    ValueRandomModule& pair() const override;
};

/// Lets meals heal more.
class LifeStealValueUpdateExecutor final : public PairedUpgrade {
public:
    static void Describe(Fields<LifeStealValueUpdateExecutor>& fields);

    LifeStealValueUpdateExecutor() : PairedUpgrade(Half::Value) {}

private:
    ValueRandomModule& pair() const override;
};

}  // namespace minnow
