/*
 * Applies the upgrades for health, healing, revives and life steal. The first three act on the
 * player's HealthModule directly, while the life steal pair names a shared chance and value and
 * leaves the rest to PairedUpgrade.
 */
#include "gameplay/upgrades/executors/HealthExecutors.h"

#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/health/LifeStealModule.h"

namespace minnow {

void HealthUpgradeExecutor::Describe(Fields<HealthUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_healthModifier", &HealthUpgradeExecutor::_healthModifier).Required();
}

void HealthUpgradeExecutor::Execute(Sender sender) {
    HealthModule& health = playerView().healthModule();
    // The maximum goes up before the heal, so that the healed points have room even when the
    // player is at full health. With an additive 20, both rise by 20 and the missing health stays
    // the same.
    health.maxHealthModifier.AddModifier(sender, _healthModifier, "", false);
    health.Heal(_healthModifier.value());
}

void HealUpgradeExecutor::Describe(Fields<HealUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    // Execute never reads this one, so changing it in content alters the card but not the heal.
    fields.Data("modifier", &HealUpgradeExecutor::_shownModifier);
}

void HealUpgradeExecutor::Execute(Sender) {
    HealthModule& health = playerView().healthModule();
    // The whole maximum covers whatever is missing, so the current health need not be read.
    health.Heal(health.maxHealthAmount());
}

void ReviveUpgradeExecutor::Describe(Fields<ReviveUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_revivesAmount", &ReviveUpgradeExecutor::_revivesAmount).Above(0);
}

void ReviveUpgradeExecutor::Execute(Sender) {
    HealthModule& health = playerView().healthModule();
    // Adds to the revives still left, so picks stack: with 1 left and a grant of 1, the player has
    // 2.
    health.setRevivesAmount(health.revivesAmount() + _revivesAmount);
}

void LifeStealChanceUpgradeExecutor::Describe(Fields<LifeStealChanceUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_lifestealChanceModifier", &LifeStealChanceUpgradeExecutor::_modifier).Required();
    fields.Data("_tempLifeStealValueModifer", &LifeStealChanceUpgradeExecutor::_placeholder).Required();
}

// Both life steal executors must return this same pair, or a pick of one could not replace the
// placeholder left by the other.
ValueRandomModule& LifeStealChanceUpgradeExecutor::pair() const {
    return playerContainer().GetModule<LifeStealModule>()->lifeSteal;
}

void LifeStealValueUpdateExecutor::Describe(Fields<LifeStealValueUpdateExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_valueModifier", &LifeStealValueUpdateExecutor::_modifier).Required();
    fields.Data("_tempChanceModifier", &LifeStealValueUpdateExecutor::_placeholder).Required();
}

ValueRandomModule& LifeStealValueUpdateExecutor::pair() const {
    return playerContainer().GetModule<LifeStealModule>()->lifeSteal;
}

}  // namespace minnow
