/*
 * Draws the upgrades of one offer from a working list. ResetRandom fills that list with what the
 * manager still allows, and each reward drawn is taken out, so it must run again before the next
 * offer. Only Select touches the lasting budgets.
 */
#include "gameplay/upgrades/RewardSelector.h"

#include "core/collections/IEnumerableExtensions.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/upgrades/SelectableUpgradeManager.h"

namespace minnow {

void RewardSelector::Describe(Fields<RewardSelector>& fields) {
    fields.Data("_dropChances", &RewardSelector::_dropChances);
    fields.Data("_rotatingTimeBase", &RewardSelector::_rotatingTimeBase).AtLeast(0);
    fields.Data("_rotatingTimeVariation", &RewardSelector::_rotatingTimeVariation).AtLeast(0);
}

void RewardSelector::ResetRandom() {
    _configs = modules().GetModule<SelectableUpgradeManager>()->GetAvailableUpgrade();
}

Rarity RewardSelector::GetRandomRarity() const {
    const auto draw = static_cast<float>(Random::Range(0, 100));
    // One draw is held against each rarity in turn, and the first chance that covers it wins. A
    // draw of 25 fails a chance of 0.1 and passes one of 0.3.
    for (const Rarity rarity : UpgradeDropChances::rarityCheckOrder()) {
        if (draw <= _dropChances->GetChange(rarity) * 100) {
            return rarity;
        }
    }
    return Rarity::Fine;
}

std::vector<Ref<SelectableUpgradeConfig>> RewardSelector::GetRarityUpgrades(Rarity rarity) const {
    const int level = modules().GetModule<PlayerView>()->level();
    // Filters a copy, so upgrades barred by rarity or level stay in the offer's list for later
    // calls.
    std::vector<Ref<SelectableUpgradeConfig>> upgrades = _configs;
    std::erase_if(upgrades, [&](const Ref<SelectableUpgradeConfig>& config) {
        return config->rarity != rarity || !config->CanGetWithLevel(level);
    });
    return upgrades;
}

Ref<SelectableUpgradeConfig> RewardSelector::GetReward(Rarity rarity) {
    const Ref<SelectableUpgradeConfig> reward = RandomOf(GetRarityUpgrades(rarity));
    // Takes out this config alone; another rarity of the same upgrade line can still be drawn.
    std::erase(_configs, reward);
    return reward;
}

Ref<SelectableUpgradeConfig> RewardSelector::GetNearestReward(Rarity rarity) {
    // Gives the orders Fine, Rare, Epic; Rare, Fine, Epic; and Epic, Rare, Fine.
    const Rarity second = rarity == Rarity::Rare ? Rarity::Fine : Rarity::Rare;
    const Rarity last = rarity == Rarity::Epic ? Rarity::Fine : Rarity::Epic;
    for (const Rarity tried : {rarity, second, last}) {
        if (const Ref<SelectableUpgradeConfig> reward = GetReward(tried)) {
            return reward;
        }
    }
    return nullptr;
}

float RewardSelector::GetRotationTime(Rarity rarity) const {
    // Counts on the enum's order from 0: with the default times, Fine takes 0.75 s, Rare 1.125 s
    // and Epic 1.5 s.
    return _rotatingTimeBase + _rotatingTimeVariation * static_cast<float>(rarity);
}

void RewardSelector::Select(const SelectableUpgradeConfig& config) {
    modules().GetModule<SelectableUpgradeManager>()->Use(config);
}

}  // namespace minnow
