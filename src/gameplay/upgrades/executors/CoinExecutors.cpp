/*
 * Aims two upgrades at the coins that meals drop, one at the chance and one at the amount, and
 * leaves the adding to ModifierUpgrade::Execute. Both take PlayerEatSoftIncome from the scene's
 * modules, not from the player's container, so the scene must have that module when a pick is
 * applied.
 */
#include "gameplay/upgrades/executors/CoinExecutors.h"

#include "core/modules/SceneModulesContainer.h"
#include "gameplay/pickups/PlayerEatSoftIncome.h"

namespace minnow {

void CoinChanceUpgradeExecutor::Describe(Fields<CoinChanceUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_modifier", &CoinChanceUpgradeExecutor::_modifier).Required();
}

ModifiedValue<float>& CoinChanceUpgradeExecutor::target() const {
    return SceneModulesContainer::GetModuleStatic<PlayerEatSoftIncome>()->incomeChance();
}

void CoinValueUpgradeExecutor::Describe(Fields<CoinValueUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_modifier", &CoinValueUpgradeExecutor::_modifier).Required();
}

ModifiedValue<float>& CoinValueUpgradeExecutor::target() const {
    return SceneModulesContainer::GetModuleStatic<PlayerEatSoftIncome>()->incomeAmount();
}

}  // namespace minnow
