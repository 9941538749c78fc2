#pragma once

#include <memory>

#include "core/modules/IModule.h"
#include "core/modules/ISceneInitializer.h"
#include "core/signals/TheSignal.h"
#include "gameplay/upgrades/SelectableUpgradeConfig.h"

namespace minnow {

/// Keeps, for one level, how much of each upgrade line's budget the player has spent.
class SelectableUpgradeManager final : public Component, public ISceneModule, public ISceneInitializer {
public:
    /// The budget of one line.
    class UseModel {
    public:
        explicit UseModel(Ref<UpgradesVariationConfig> config) : config(config) {}

        static int GetRarityCost(Rarity rarity) { return 1 << static_cast<int>(rarity); }

        const std::string& id() const { return config->id; }
        int usesLeft() const { return std::max(0, config->maxUses - uses); }
        /// A line with a budget of 1 can be taken once in any rarity.
        bool CanUse(Rarity rarity) const;
        void Use(Rarity rarity);

        Ref<UpgradesVariationConfig> config;
        int uses = 0;
        bool completed = false;
        TheSignal<UseModel&> onUse;
        TheSignal<UseModel&> onMax;
    };

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

    std::vector<Ref<SelectableUpgradeConfig>> GetAvailableUpgrade() const;
    bool CanUse(const SelectableUpgradeConfig& config) const;
    /// Charges the upgrade's rarity to its line.
    void Use(const SelectableUpgradeConfig& config);

    std::vector<Ref<SelectableUpgradeConfig>> allConfigs;

private:
    UseModel* FindModel(const SelectableUpgradeConfig& config) const;

    std::vector<std::unique_ptr<UseModel>> _upgradesModels;
};

}  // namespace minnow
