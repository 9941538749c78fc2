#pragma once

#include "core/modules/IModulesUser.h"
#include "gameplay/enemies/behaviours/EatAutoMovementOverride.h"

namespace minnow {

/// Lets a fish that the player's bite cannot harm avenge a bitten neighbour.
class CharacterAggressiveMovement final : public EatAutoMovementOverride, public ILocalContainerUser {
public:
    static void Describe(Fields<CharacterAggressiveMovement>& fields);

private:
    void OnEat(const DamageInfo& bite) override;
    void OnModifiersRemove() override;
    void OnApplyDamage(const DamageInfo& hit);

    float _aggressiveRange = 0;  // from this fish to the bitten one
    float _chance = 0;           // percent
};

}  // namespace minnow
