/*
 * Enters the upgrade feature's types in the content registry: configs, settings, scene managers,
 * popup parts and the flight of the icon. The executors go in through a function of their own.
 */
#include "gameplay/upgrades/RegisterUpgrades.h"

#include "engine/content/Registry.h"
#include "gameplay/upgrades/PlayerPerkApplyFx.h"
#include "gameplay/upgrades/RewardSelector.h"
#include "gameplay/upgrades/SelectUpgradeSettings.h"
#include "gameplay/upgrades/SelectUpgradesManager.h"
#include "gameplay/upgrades/SelectableUpgradeManager.h"
#include "gameplay/upgrades/executors/RegisterExecutors.h"
#include "gameplay/upgrades/popup/ReRollButton.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "gameplay/upgrades/popup/SelectableUpgradeViewRarityValidator.h"
#include "gameplay/upgrades/popup/UpgradeRollView2D.h"
#include "gameplay/upgrades/popup/UpgradeSpinSfx.h"

namespace minnow {

void RegisterUpgrades(Registry& registry) {
    RegisterExecutors(registry);
    // The base config is entered beside the selectable one, which extends its fields.
    registry.Add<UpgradesVariationConfig, UpgradeConfig, SelectableUpgradeConfig,
                 SelectableUpgradeConfigsGroup>();
    registry.Add<UpgradeDropChances, SelectUpgradeSettings>();
    registry.Add<SelectableUpgradeManager, RewardSelector, SelectUpgradesManager>();
    registry.Add<SelectUpgradePopUp, ReRollButton, RollButton, UpgradeSpinSfx>();
    registry.Add<SelectableUpgradeView, SelectableUpgradeViewRotator, SelectableUpgradeViewRarityValidator>();
    registry.Add<UpgradeRollView2D, UpgradeRollPointView>();
    // PerkFlyInAnimation adds nothing to its base, but as a type of its own it needs its own
    // entry. PlayerPerkApplyFx refers to it only through FlyInAnimation.
    registry.Add<PerkFlyInAnimation, PlayerPerkApplyFx>();
}

}  // namespace minnow
