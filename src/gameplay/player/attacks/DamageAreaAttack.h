#pragma once

#include "engine/routine/Routine.h"
#include "gameplay/player/attacks/PlayerAttack.h"
#include "gameplay/player/attacks/PlayerHitTrigger.h"

namespace minnow {

/// Hits everybody inside it, again and again.
class PlayerDamageArea final : public PlayerHitTrigger {
private:
    void OnEnable() override { _routine = StartRoutine(this, Pulse()); }
    void OnDisable() override;
    void OnContactEnter(Collider& other) override { List(other); }
    void OnContactExit(Collider& other) override { Unlist(other); }
    Routine Pulse();

    RoutineHandle _routine;
};

/// The aura: a damage area that surrounds the player once it is gained.
class DamageAreaAttack final : public PlayerAttack {
public:
    static void Describe(Fields<DamageAreaAttack>& fields);

private:
    void OnCreate() override { _damageArea->object().SetActive(attackEnabled()); }
    void OnAttackEnable() override { _damageArea->object().SetActive(true); }

    Ref<PlayerDamageArea> _damageArea;
};

}  // namespace minnow
