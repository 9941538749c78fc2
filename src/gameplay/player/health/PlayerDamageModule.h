#pragma once

#include "gameplay/combat/DamageModule.h"

namespace minnow {

class PlayerAttackConfig;

/// Scales each hit on the player by how many levels lie between it and the attacker.
class PlayerDamageModule final : public DamageModule {
public:
    static void Describe(Fields<PlayerDamageModule>& fields);

private:
    float GetDamage(Ref<BaseCombatCharacter> dealer, float amount) override;

    Ref<PlayerAttackConfig> _attackConfig;
};

}  // namespace minnow
