#pragma once

#include "engine/routine/RoutineHandle.h"
#include "gameplay/enemies/attacks/zones/DamageZoneAttack.h"

namespace minnow {

/// Keeps turning after the target all through the wind-up, then ploughs straight on with its zone on.
class FollowDamageZoneAttack final : public DamageZoneAttack {
public:
    static void Describe(Fields<FollowDamageZoneAttack>& fields);

private:
    void OnPrepareStart(BaseCombatCharacter& target) override;
    void OnStartAttack(BaseCombatCharacter& target) override;
    void OnAttackComplete() override;

    float _followSpeed = 0;  // units a second, and also how briskly it turns
    Tween _follow;
    RoutineHandle _look;
};

}  // namespace minnow
