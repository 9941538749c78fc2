#pragma once

#include "gameplay/upgrades/executors/PlayerViewUpgrade.h"

namespace minnow {

/// Grants whole levels.
class LevelUpExecutor final : public PlayerViewUpgrade {
public:
    static void Describe(Fields<LevelUpExecutor>& fields);

    void Execute(Sender sender) override;

private:
    FloatModifier modifier() const override { return Plus(_levels); }

    int _levels = 0;
};

/// Makes meals pay more experience.
class XpBonusUpgradeExecutor final : public ModifierUpgrade {
public:
    static void Describe(Fields<XpBonusUpgradeExecutor>& fields);

private:
    ModifiedValue<float>& target() const override;
};

/// Makes the player swim faster for good, and for a moment by twice as much.
class SpeedUpgradeExecutor final : public ModifierUpgrade {
public:
    static void Describe(Fields<SpeedUpgradeExecutor>& fields);

    void Execute(Sender sender) override;

private:
    ModifiedValue<float>& target() const override;
    const char* modifierId() const override { return "Preks"; }

    float _shorStorongBuffDuration = 0;  // seconds of game time
};

}  // namespace minnow
