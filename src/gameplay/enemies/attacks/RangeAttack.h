#pragma once

#include "core/pools/MonoPool.h"
#include "gameplay/enemies/attacks/CharacterAttack.h"
#include "gameplay/enemies/attacks/projectiles/AttackProjectile.h"

namespace minnow {

/// Shoots, after a delay, at where the target then is.
class RangeAttack final : public CharacterAttack {
public:
    static void Describe(Fields<RangeAttack>& fields);

private:
    void OnCreate() override { _projectilePool.Initialize(); }
    void OnAttack(BaseCombatCharacter& target) override;

    MonoPool<AttackProjectile> _projectilePool;  // its parent is the muzzle
    float _delay = 0;                            // seconds
};

}  // namespace minnow
