/*
 * Applies the upgrades that protect the player. The shield ones work on the shield inside the
 * player's damage module and write their own Execute, while evasion and damage return only name a
 * target for ModifierUpgrade.
 */
#include "gameplay/upgrades/executors/DefenceExecutors.h"

#include "engine/base/Log.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/DamageReturnModule.h"
#include "gameplay/combat/ShieldModule.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

void ShieldUpgradeExecutor::Describe(Fields<ShieldUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_shieldHpAmount", &ShieldUpgradeExecutor::_shieldHpAmount).Above(0);
}

void ShieldUpgradeExecutor::Execute(Sender sender) {
    ShieldModule& shield = *playerView().damageModule().shield();
    // With a maximum of 50, 30 points left and a grant of 35, fill is 20 and surplus is 15. The
    // maximum then rises by 15 to 65, which is just what 30 + 35 needs.
    const float fill = std::min(_shieldHpAmount, shield.maxHealthAmount() - shield.amount());
    const float surplus = _shieldHpAmount - fill;
    LogInfo("heal:{:g}, add:{:g}", fill, surplus);
    if (surplus > 0) {
        shield.maxHealthModifier.AddModifier(sender, Plus(surplus), "", false);
    }
    // Grants fill and surplus together, so it has to come after the maximum was raised to make
    // room for the surplus.
    shield.Heal(_shieldHpAmount);
}

void ShieldRegenerationExecutor::Describe(Fields<ShieldRegenerationExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_shildRegenerationAmount", &ShieldRegenerationExecutor::_shildRegenerationAmount).Above(0);
}

void ShieldRegenerationExecutor::Execute(Sender) {
    // The sender is this executor and not the caller's, so the entry is not removed along with the
    // caller's modifiers.
    playerView().damageModule().shield()->regenerationValue.AddModifier(this, modifier(), "", false);
}

void EvasionUpgradeExecutor::Describe(Fields<EvasionUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_evasionChanceModifier", &EvasionUpgradeExecutor::_modifier).Required();
}

ModifiedValue<float>& EvasionUpgradeExecutor::target() const {
    return playerView().damageModule().evasionModule.chance;
}

void DamageReturnUpgradeExecutor::Describe(Fields<DamageReturnUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_modifier", &DamageReturnUpgradeExecutor::_modifier).Required();
}

ModifiedValue<float>& DamageReturnUpgradeExecutor::target() const {
    // Unlike evasion, this value lives in a module of its own in the player's container.
    return playerContainer().GetModule<DamageReturnModule>()->returnDamage;
}

}  // namespace minnow
