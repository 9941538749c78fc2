/*
 * Works out what a player's bite deals and starts the cooldown that the charge view displays.
 * Damage starts from the level, passes through the row for the level difference, then the
 * upgrades, then the critical roll, and is raised to a minimum at the end.
 */
#include "gameplay/player/bite/PlayerEatModule.h"

#include "engine/physics/SphereCollider.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/EatConfig.h"
#include "gameplay/player/growth/PlayerAttackConfig.h"
#include "gameplay/player/growth/PlayerLevelModule.h"

namespace minnow {
namespace {

constexpr float kCritFactor = 1.25f;
constexpr float kLeastDamage = 0.5f;

}  // namespace

void PlayerEatModule::Describe(Fields<PlayerEatModule>& fields) {
    fields.Extends<EatModule>();
    fields.Data("_playerAttackConfig", &PlayerEatModule::_playerAttackConfig);
    fields.Data("_eatConfig", &PlayerEatModule::_eatConfig);
    fields.Requires<SphereCollider>();
}

void PlayerEatModule::OnCreate() {
    // The factor sits on the crit module's value, so a successful roll multiplies: 8 becomes 10 if
    // no other modifier is there.
    critModule.value.AddModifier(critModule.value, FloatModifier(kCritFactor, NumericAction::Multiply));
}

PlayerLevelModule& PlayerEatModule::levelModule() const {
    return *modules().GetModule<PlayerLevelModule>();
}

ModifiedValue<float>& PlayerEatModule::attackCooldown() {
    // Built from config on the first call and kept, so modifiers added by callers stay on the same
    // object.
    return _attackCooldown ? *_attackCooldown : _attackCooldown.emplace(config().attackCooldown);
}

BaseCombatCharacter& PlayerEatModule::damageCharacter() const {
    return *modules().GetModule<PlayerView>();
}

DamageInfo PlayerEatModule::CalculateDamage(BaseCombatCharacter& target) {
    const PlayerLevelModule& levels = levelModule();
    // The difference is positive when the player is the higher: level 5 against 3 looks up 2.
    const LevelDeltaEnemyConfig& row = attackConfig().GetDeltaConfig(levels.level() - target.level());
    float damage = damageModifier.Calculate(row.dealDamageModifier.ApplyModifier(levels.damage()));
    const bool critical = critModule.GetValue(damage, damage);
    if (critical) {
        critModule.Trigger();
    }
    // The floor comes after the roll: 0.2 with a critical is 0.25, and is dealt as 0.5.
    return {std::max(damage, kLeastDamage), target, damageCharacter(), critical};
}

void PlayerEatModule::OnAttackStart(BaseCombatCharacter& target) {
    Trace(target, " attack blocker buff");
    StartCooldown();
}

void PlayerEatModule::OnFailAttack(BaseCombatCharacter& target) {
    Trace(target, " Fail attack blocker buff");
    StartCooldown();
}

void PlayerEatModule::StartCooldown() {
    blocker.buffModule().ApplyBuff(this, attackCooldown().Value(), this);
}

}  // namespace minnow
