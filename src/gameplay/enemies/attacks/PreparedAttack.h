#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/enemies/attacks/CharacterAttack.h"
#include "gameplay/enemies/triggers/ITimeProgressChanger.h"

namespace minnow {

class AnimationApplier;

/// An attack in fixed steps: wind-up, strike, recovery, cooldown. `onTimeProgress` tells of the wind-up.
class PreparedAttack : public CharacterAttack, public ITimeProgressChanger {
public:
    static void Describe(Fields<PreparedAttack>& fields);

    TheSignal<> onPrepare;
    TheSignal<> onStart;     // of the strike
    TheSignal<> onComplete;  // of the strike, before the recovery

protected:
    virtual void OnPrepareStart(BaseCombatCharacter& /*target*/) {}
    virtual void OnStartAttack(BaseCombatCharacter& /*target*/) {}
    /// Also when the fish dies, at whatever step.
    virtual void OnAttackComplete() {}

    float attackDuration() const { return _attackDuration; }

private:
    bool CanAttack(const BaseCombatCharacter&) const final { return !_steps.active() && !_rest.active(); }
    void OnAttack(BaseCombatCharacter& target) final;

    void Prepare(BaseCombatCharacter& target, bool animated);
    Tween WindUp(float seconds);
    void StartStrike(BaseCombatCharacter& target);
    void EndStrike();
    void Complete();
    void OnDie();

    bool _blockMove = true;    // from the wind-up to the end of the recovery
    bool _blockDamage = true;  // from the strike to the end of the recovery
    Ref<AnimationApplier> _prepareAnimation;
    float _prepareDuration = 0;  // seconds, before the stage's modifier
    Ref<AnimationApplier> _attackAnimation;
    float _attackDuration = 0;  // seconds
    float _completeDelay = 0;   // seconds of recovery
    float _cooldown = 0;        // seconds, before the stage's modifier
    bool _struck = false;       // the strike is over
    Tween _steps;
    Tween _rest;
};

}  // namespace minnow
