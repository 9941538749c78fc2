#pragma once

#include "core/modules/IModulesUser.h"
#include "core/values/ModifiedValue.h"

namespace minnow {

class BaseCombatCharacter;
class BoosterConfig;

/// Lets some of the player's meals drop a coin.
class PlayerEatSoftIncome final : public Component, public ISceneModule, public ISceneModulesUser {
public:
    static void Describe(Fields<PlayerEatSoftIncome>& fields);

    /// Percent.
    ModifiedValue<float>& incomeChance() { return _incomeChance; }
    /// What a coin is worth. One that has been dropped keeps its worth.
    ModifiedValue<float>& incomeAmount() { return _incomeAmount; }

    /// The coins fly to the counter from that point of the world.
    void AddFunds(int amount, Vector3 position) const;

    TheSignal<> onSpawn;
    TheSignal<> onClaim;

private:
    void OnEnable() override;
    void OnEat(Ref<BaseCombatCharacter> character);

    Ref<BoosterConfig> _booster;
    ModifiedValue<float> _incomeChance;
    ModifiedValue<float> _incomeAmount;
};

}  // namespace minnow
