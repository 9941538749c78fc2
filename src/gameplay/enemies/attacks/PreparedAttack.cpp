/*
 * Plays an attack as one tween sequence whose callbacks mark its steps, with hooks for derived
 * kinds and signals for listeners at each step. The running sequence and the cooldown after it
 * both make the attack busy, so neither can overlap a new one. Death cuts the sequence short but
 * still runs whatever closing steps are left, so that holds are released and listeners hear the
 * end.
 */
#include "gameplay/enemies/attacks/PreparedAttack.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTweens.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/enemies/EntitiesWorldBuffs.h"
#include "services/animation/AnimationApplier.h"

namespace minnow {
namespace {

constexpr float kShortestWindUp = 0.01f;  // seconds; anything up to this is none

}  // namespace

void PreparedAttack::Describe(Fields<PreparedAttack>& fields) {
    fields.Extends<CharacterAttack>();
    fields.Data("_blockMove", &PreparedAttack::_blockMove);
    fields.Data("_blockDamage", &PreparedAttack::_blockDamage);
    fields.Data("_prepareAnimation", &PreparedAttack::_prepareAnimation);
    fields.Data("_prepareDuration", &PreparedAttack::_prepareDuration).AtLeast(0);
    fields.Data("_attackAnimation", &PreparedAttack::_attackAnimation);
    fields.Data("_attackDuration", &PreparedAttack::_attackDuration).AtLeast(0);
    fields.Data("_completeDelay", &PreparedAttack::_completeDelay).AtLeast(0);
    fields.Data("_cooldown", &PreparedAttack::_cooldown).AtLeast(0);
}

void PreparedAttack::OnAttack(BaseCombatCharacter& target) {
    // Worked out once per attack, so a modifier that changes during the wind-up affects only the
    // next one.
    const float prepareTime = worldBuffs().prepareModifier.Calculate(_prepareDuration);
    const Ref<BaseCombatCharacter> victim = target;
    character().healthModule().onDie.On(this, &PreparedAttack::OnDie, true);
    _struck = false;
    // With a wind-up of 1 s, a strike of 0.5 s and a recovery of 0.3 s, the strike starts at 1 s
    // and ends at 1.5 s, and Complete runs at 1.8 s. The cooldown counts from there.
    _steps =
        StartSequence(this)
            .AppendCallback([this, victim, prepareTime] { Prepare(*victim, prepareTime > kShortestWindUp); })
            .Append(WindUp(prepareTime))
            .AppendCallback([this, victim] { StartStrike(*victim); })
            .AppendInterval(_attackDuration)
            .AppendCallback([this] { EndStrike(); })
            .AppendInterval(_completeDelay)
            .OnComplete([this] { Complete(); });
}

void PreparedAttack::Prepare(BaseCombatCharacter& target, bool animated) {
    LogInfo("01_Prepare");
    if (animated) {
        _prepareAnimation->Apply();
    }
    if (_blockMove) {
        HoldStill();
    }
    OnPrepareStart(target);
    onPrepare.Dispatch();
}

Tween PreparedAttack::WindUp(float seconds) {
    if (seconds <= kShortestWindUp) {
        // Without a wind-up, listeners still get one report of full progress, and its total is not
        // zero.
        return DelayedCall(this, 0, [this] { onTimeProgress.Dispatch({1, 1}); });
    }
    // At an even pace, so that a telegraph tells truly how long is left.
    return TweenFloat(this, 0, seconds, seconds,
                      [this, seconds](float time) {
                          onTimeProgress.Dispatch({time, seconds});
                      })
        .SetEase(Ease::Linear);
}

void PreparedAttack::StartStrike(BaseCombatCharacter& target) {
    LogInfo("02_StartAttack");
    _attackAnimation->Apply();
    if (_blockDamage) {
        character().damageModule().damageBlocker.Add(this);
    }
    OnStartAttack(target);
    onStart.Dispatch();
}

void PreparedAttack::EndStrike() {
    LogInfo("03_OnAttackComplete");
    _struck = true;
    OnAttackComplete();
    onComplete.Dispatch();
}

void PreparedAttack::Complete() {
    LogInfo("04_Complete");
    // Released whether or not they were taken: a death in the wind-up comes before the damage
    // blocker is added.
    ReleaseHold();
    character().damageModule().damageBlocker.Remove(this);
    // Before the signal, whose listeners may fire the trigger again.
    _rest = DelayedCall(this, worldBuffs().cooldownModifier.Calculate(_cooldown), [this] {
        // The cooldown can run out while the component is disabled.
        if (isActiveAndEnabled()) {
            TryToTriggerAttack();
        }
    });
    onAttackComplete.Dispatch();
}

void PreparedAttack::OnDie() {
    if (!_steps.active()) {
        return;
    }
    _steps.Kill();
    // Death during recovery must not end the strike twice. Death in the wind-up ends it without
    // onStart, so onComplete may come alone.
    if (!_struck) {
        EndStrike();
    }
    Complete();
}

}  // namespace minnow
