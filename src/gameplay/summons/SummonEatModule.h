#pragma once

#include "core/modules/IModulesUser.h"
#include "gameplay/player/bite/EatModule.h"

namespace minnow {

class PlayerView;

/// A companion's bite: the player's plain level damage, with every kill credited to the player.
class SummonEatModule final : public EatModule, public ISceneModulesUser {
private:
    BaseCombatCharacter& damageCharacter() const override;
    bool CanDealDamage(const BaseCombatCharacter& target) const override;
    DamageInfo CalculateDamage(BaseCombatCharacter& target) override;
    void OnKill(BaseCombatCharacter& target) override;

    PlayerView& player() const;
};

}  // namespace minnow
