#pragma once

#include <optional>

#include "core/modules/IModulesUser.h"
#include "gameplay/player/bite/EatModule.h"
#include "gameplay/player/bite/ValueRandomModule.h"

namespace minnow {

class EatConfig;
class PlayerAttackConfig;
class PlayerLevelModule;

/// The player's bite: the level's damage, changed by the difference of levels, by upgrades and by luck.
class PlayerEatModule final : public EatModule, public ILocalModule, public ILocalContainerUser {
public:
    static void Describe(Fields<PlayerEatModule>& fields);

    const EatConfig& config() const { return *_eatConfig; }
    const PlayerAttackConfig& attackConfig() const { return *_playerAttackConfig; }
    PlayerLevelModule& levelModule() const;
    /// Seconds that the cooldown display takes to refill after a bite.
    ModifiedValue<float>& attackCooldown();

    bool CanDealDamage(const BaseCombatCharacter&) const override { return true; }

    ValueRandomModule critModule{10, 0};
    Characters externalKilledEnemies;  // by summons

private:
    void OnCreate() override;

    BaseCombatCharacter& damageCharacter() const override;
    DamageInfo CalculateDamage(BaseCombatCharacter& target) override;
    void OnAttackStart(BaseCombatCharacter& target) override;
    void OnFailAttack(BaseCombatCharacter& target) override;
    void StartCooldown();

    Ref<PlayerAttackConfig> _playerAttackConfig;
    Ref<EatConfig> _eatConfig;

    std::optional<ModifiedValue<float>> _attackCooldown;
};

}  // namespace minnow
