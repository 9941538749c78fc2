/*
 * Keeps the budget of each upgrade line and decides by it what can still be offered. Initialize
 * must run first, as it fills both the list of configs and the models that the other calls search.
 * Configs of different rarities share one model if their variation has the same id.
 */
#include "gameplay/upgrades/SelectableUpgradeManager.h"

#include "engine/base/Log.h"
#include "gameplay/upgrades/SelectUpgradeSettings.h"

namespace minnow {

bool SelectableUpgradeManager::UseModel::CanUse(Rarity rarity) const {
    // The second part lets a line with a single use be taken once even where the rarity costs more
    // than is left.
    return usesLeft() >= GetRarityCost(rarity) || (config->maxUses == 1 && uses < 1);
}

void SelectableUpgradeManager::UseModel::Use(Rarity rarity) {
    if (completed) {
        return;
    }
    // Counts cost, not picks, and so may pass maxUses: a cost of 3 on a budget of 1 leaves uses at
    // 3.
    uses += GetRarityCost(rarity);
    // Sent before the check below, so on the last use its listeners still see completed as false.
    onUse.Dispatch(*this);
    if (uses >= config->maxUses) {
        completed = true;
        onMax.Dispatch(*this);
    }
}

void SelectableUpgradeManager::Initialize() {
    allConfigs = SelectUpgradeSettings::data()->selectableUpgradeConfigsGroup->items;
    for (const Ref<SelectableUpgradeConfig>& config : allConfigs) {
        // The first config of a line makes the model, and later ones with its id find it here.
        if (!FindModel(*config)) {
            _upgradesModels.push_back(std::make_unique<UseModel>(config->variationConfig));
        }
    }
}

std::vector<Ref<SelectableUpgradeConfig>> SelectableUpgradeManager::GetAvailableUpgrade() const {
    std::vector<Ref<SelectableUpgradeConfig>> available = allConfigs;
    std::erase_if(available, [this](const Ref<SelectableUpgradeConfig>& config) { return !CanUse(*config); });
    return available;
}

bool SelectableUpgradeManager::CanUse(const SelectableUpgradeConfig& config) const {
    const UseModel* model = FindModel(config);
    // A config without a model counts as used up and is left out of offers.
    return model && model->CanUse(config.rarity);
}

void SelectableUpgradeManager::Use(const SelectableUpgradeConfig& config) {
    if (UseModel* model = FindModel(config)) {
        model->Use(config.rarity);
    } else {
        LogError("The upgrade line {} has no budget: list it in the upgrade settings",
                 config.variationConfig->id);
    }
}

SelectableUpgradeManager::UseModel* SelectableUpgradeManager::FindModel(
    const SelectableUpgradeConfig& config) const {
    const auto found = std::ranges::find(_upgradesModels, config.variationConfig->id, &UseModel::id);
    return found == _upgradesModels.end() ? nullptr : found->get();
}

}  // namespace minnow
