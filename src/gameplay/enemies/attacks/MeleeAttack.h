#pragma once

#include "core/values/Blocker.h"
#include "engine/tween/Tween.h"
#include "gameplay/enemies/attacks/CharacterAttack.h"

namespace minnow {

class ForceConfig;

/// A bite that lands after a delay unless the trigger calms first, and repeats while the trigger stands.
class MeleeAttack final : public CharacterAttack {
public:
    static void Describe(Fields<MeleeAttack>& fields);

    Blocker attackBlocker;  // the fish itself holds it until the bite has landed

private:
    void OnDisable() override;
    bool CanAttack(const BaseCombatCharacter& target) const override;
    void OnAttack(BaseCombatCharacter& target) override;
    void OnCalm() override;
    void Hit(BaseCombatCharacter& target);
    void Complete();

    float _damage = 0;
    float _damageDelay = 0;     // seconds
    float _attackInterval = 0;  // seconds from start to start
    bool _force = false;
    Ref<ForceConfig> _forceConfig;
    Tween _attackCooldown;
    Tween _pendingHit;
};

}  // namespace minnow
