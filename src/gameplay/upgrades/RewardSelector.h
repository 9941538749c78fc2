#pragma once

#include "core/modules/IModulesUser.h"
#include "gameplay/upgrades/SelectableUpgradeConfig.h"
#include "gameplay/upgrades/UpgradeDropChances.h"

namespace minnow {

/// Rolls an offer: one rarity, and a different upgrade for each card.
class RewardSelector final : public Component, public ISceneModulesUser {
public:
    static void Describe(Fields<RewardSelector>& fields);

    /// Begins a new offer, from what the budgets still allow.
    void ResetRandom();
    Rarity GetRandomRarity() const;
    /// Those that the player's level allows and that this offer does not hold yet.
    std::vector<Ref<SelectableUpgradeConfig>> GetRarityUpgrades(Rarity rarity) const;
    /// Adds one of them to the offer. Empty when there is none.
    Ref<SelectableUpgradeConfig> GetReward(Rarity rarity);
    /// The same, but falls back on the other rarities, lower ones first.
    Ref<SelectableUpgradeConfig> GetNearestReward(Rarity rarity);
    /// Seconds: a better offer keeps the player waiting longer.
    float GetRotationTime(Rarity rarity) const;
    void Select(const SelectableUpgradeConfig& config);

private:
    void OnCreate() override { ResetRandom(); }

    Ref<UpgradeDropChances> _dropChances;
    float _rotatingTimeBase = 0.75f;        // seconds
    float _rotatingTimeVariation = 0.375f;  // seconds more for each step of rarity

    std::vector<Ref<SelectableUpgradeConfig>> _configs;  // what this offer can still draw on
};

}  // namespace minnow
