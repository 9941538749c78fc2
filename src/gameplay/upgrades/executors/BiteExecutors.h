#pragma once

#include "gameplay/upgrades/executors/PlayerViewUpgrade.h"

namespace minnow {

/// Makes bites hurt more.
class AttackDamageUpgradeExecutor final : public ModifierUpgrade {
public:
    static void Describe(Fields<AttackDamageUpgradeExecutor>& fields);

private:
    ModifiedValue<float>& target() const override;
};

/// Makes the bite charge faster.
class AttackSpeedUpgradeExecutor final : public ModifierUpgrade {
public:
    static void Describe(Fields<AttackSpeedUpgradeExecutor>& fields);

private:
    ModifiedValue<float>& target() const override;
};

/// Widens the bite.
class AttackRangeUpgradeExecutor final : public ModifierUpgrade {
public:
    static void Describe(Fields<AttackRangeUpgradeExecutor>& fields);

private:
    ModifiedValue<float>& target() const override;
    const char* modifierId() const override { return "Perks"; }
};

/// Adds one more bite to every attack.
class AdditionalBiteExecutor final : public PlayerViewUpgrade {
public:
    void Execute(Sender sender) override;

private:
    FloatModifier modifier() const override { return Plus(1); }
};

/// Makes critical bites more frequent.
class CritChanceUpgradeExecutor final : public PairedUpgrade {
public:
    static void Describe(Fields<CritChanceUpgradeExecutor>& fields);

    CritChanceUpgradeExecutor() : PairedUpgrade(Half::Chance) {}

private:
    ValueRandomModule& pair() const override;
};

/// Makes critical bites hurt more.
class CritDamageUpgradeExecutor final : public PairedUpgrade {
public:
    static void Describe(Fields<CritDamageUpgradeExecutor>& fields);

    CritDamageUpgradeExecutor() : PairedUpgrade(Half::Value) {}

private:
    ValueRandomModule& pair() const override;
};

}  // namespace minnow
