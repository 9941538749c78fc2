#pragma once

#include "gameplay/upgrades/executors/PlayerViewUpgrade.h"

namespace minnow {

/// Grants shield points; those that do not fit raise the shield's maximum.
class ShieldUpgradeExecutor final : public PlayerViewUpgrade {
public:
    static void Describe(Fields<ShieldUpgradeExecutor>& fields);

    void Execute(Sender sender) override;

private:
    FloatModifier modifier() const override { return Plus(_shieldHpAmount); }

    float _shieldHpAmount = 0;
};

/// Lets shield points grow back.
class ShieldRegenerationExecutor final : public PlayerViewUpgrade {
public:
    static void Describe(Fields<ShieldRegenerationExecutor>& fields);

    void Execute(Sender sender) override;

private:
    FloatModifier modifier() const override { return Plus(_shildRegenerationAmount); }

    int _shildRegenerationAmount = 0;
};

/// Makes more hits miss the player.
class EvasionUpgradeExecutor final : public ModifierUpgrade {
public:
    static void Describe(Fields<EvasionUpgradeExecutor>& fields);

private:
    ModifiedValue<float>& target() const override;
};

/// Hurts whoever hurts the player.
class DamageReturnUpgradeExecutor final : public ModifierUpgrade {
public:
    static void Describe(Fields<DamageReturnUpgradeExecutor>& fields);

private:
    ModifiedValue<float>& target() const override;
};

}  // namespace minnow
