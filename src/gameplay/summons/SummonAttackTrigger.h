#pragma once

#include "core/modules/IModulesUser.h"
#include "engine/routine/Routine.h"
#include "gameplay/combat/DamageInfo.h"
#include "gameplay/summons/SummonAttackModule.h"

namespace minnow {

/// Decides when a companion dashes. It watches from when the companion is ready until its next dash.
class SummonAttackTrigger : public Component {
public:
    static void Describe(Fields<SummonAttackTrigger>& fields);

protected:
    SummonAttackModule& attackModule() const { return *_attackModule; }

    /// May come twice in a row: the end of a pause also brings it.
    virtual void OnAttackReady() {}
    virtual void OnAttack() {}

private:
    void OnEnable() final;

    Ref<SummonAttackModule> _attackModule;
};

/// Hunts by the clock.
class DelayedSummonAttackTrigger final : public SummonAttackTrigger {
public:
    static void Describe(Fields<DelayedSummonAttackTrigger>& fields);

private:
    void OnAttackReady() override;
    void OnAttack() override { _routine.Stop(); }
    void OnDisable() override { _routine.Stop(); }
    Routine KeepTrying();

    float _attackDelay = 0;  // seconds of game time

    RoutineHandle _routine;
};

/// Joins in on whatever the player bites.
class PlayerHitAttackTrigger final : public SummonAttackTrigger, public ISceneModulesUser {
private:
    void OnAttackReady() override;
    void OnAttack() override;
    void OnDamage(const DamageInfo& bite);
};

/// Goes for the next fish whenever the player has eaten one.
class PlayerKillAttackTrigger final : public SummonAttackTrigger, public ISceneModulesUser {
private:
    void OnAttackReady() override;
    void OnAttack() override;
    void OnEat() { attackModule().Attack(); }
};

}  // namespace minnow
