/*
 * Points the bite upgrades at the player's values they change: damage, charge speed, size, bite
 * count and the critical pair. Most only bind their modifiers and name a target, while the base
 * classes' Execute adds the modifier. AdditionalBiteExecutor adds its own instead.
 */
#include "gameplay/upgrades/executors/BiteExecutors.h"

#include "gameplay/player/bite/PlayerEatModule.h"
#include "gameplay/player/bite/PlayerEatSensor.h"
#include "gameplay/player/charge/AttackChargeArea.h"

namespace minnow {

void AttackDamageUpgradeExecutor::Describe(Fields<AttackDamageUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    // The content key differs from the member here: it fills the inherited _modifier, which both
    // Execute and the buff text read.
    fields.Data("_damageModifier", &AttackDamageUpgradeExecutor::_modifier).Required();
}

ModifiedValue<float>& AttackDamageUpgradeExecutor::target() const {
    return playerContainer().GetModule<PlayerEatModule>()->damageModifier;
}

void AttackSpeedUpgradeExecutor::Describe(Fields<AttackSpeedUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_modifier", &AttackSpeedUpgradeExecutor::_modifier).Required();
}

ModifiedValue<float>& AttackSpeedUpgradeExecutor::target() const {
    return playerContainer().GetModule<AttackChargeArea>()->attackSpeed;
}

void AttackRangeUpgradeExecutor::Describe(Fields<AttackRangeUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_modifier", &AttackRangeUpgradeExecutor::_modifier).Required();
}

ModifiedValue<float>& AttackRangeUpgradeExecutor::target() const {
    // The entry is filed under the id "Perks" from modifierId(), where the damage and speed
    // upgrades use an empty one.
    return playerContainer().GetModule<PlayerEatSensor>()->size;
}

void AdditionalBiteExecutor::Execute(Sender) {
    // The caller's sender is not used, so the extra bite is not tied to it. The 1 is repeated in
    // modifier(), which only feeds the card's text, so change both together.
    playerContainer().GetModule<PlayerEatModule>()->bitesCount.AddModifier(
        Sender::Fresh(), IntModifier(1, NumericAction::Add));
}

void CritChanceUpgradeExecutor::Describe(Fields<CritChanceUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_critChanceModifier", &CritChanceUpgradeExecutor::_modifier).Required();
    fields.Data("_tempCritModifier", &CritChanceUpgradeExecutor::_placeholder).Required();
}

// Has to return the same module as CritDamageUpgradeExecutor::pair(). A chance pick leaves its
// placeholder on the value in there, and a later damage pick finds and removes it.
ValueRandomModule& CritChanceUpgradeExecutor::pair() const {
    return playerContainer().GetModule<PlayerEatModule>()->critModule;
}

void CritDamageUpgradeExecutor::Describe(Fields<CritDamageUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_critModifier", &CritDamageUpgradeExecutor::_modifier).Required();
    fields.Data("_tempCritChanceModifier", &CritDamageUpgradeExecutor::_placeholder).Required();
}

ValueRandomModule& CritDamageUpgradeExecutor::pair() const {
    return playerContainer().GetModule<PlayerEatModule>()->critModule;
}

}  // namespace minnow
