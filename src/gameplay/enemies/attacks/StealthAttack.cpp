/*
 * Hunts the player in a routine: follow until close enough, stop and turn for the strike, then
 * flee under a speed buff. A hunt ends in one of two ways, by running its course or by BreakOff,
 * which serves death, deactivation and a chase that takes too long. Both ways meet in
 * CompleteAttack, which starts the reload and reports the end. The hunting flag covers the whole
 * span and keeps a second hunt from starting.
 */
#include "gameplay/enemies/attacks/StealthAttack.h"

#include "core/maths/VectorExtensions.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/attacks/zones/EnterDamageZone.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/enemies/movement/CharacterAutoMovement.h"
#include "gameplay/player/PlayerView.h"
#include "services/pause/PauseManager.h"
#include "services/views/ViewPresenter.h"

namespace minnow {

void StealthAttack::Describe(Fields<StealthAttack>& fields) {
    fields.Extends<CharacterAttack>();
    fields.Data("_damageDistance", &StealthAttack::_damageDistance).AtLeast(0);
    fields.Data("_damageDelay", &StealthAttack::_damageDelay).AtLeast(0);
    fields.Data("_damageZone", &StealthAttack::_damageZone);
    fields.Data("_reloadDuration", &StealthAttack::_reloadDuration).AtLeast(0);
    fields.Data("_view", &StealthAttack::_view);
    fields.Data("_followModifier", &StealthAttack::_followModifier);
    fields.Data("_maxFollowDuration", &StealthAttack::_maxFollowDuration).AtLeast(0);
    fields.Data("_scareModidier", &StealthAttack::_scareModidier);
    fields.Data("_scareDuration", &StealthAttack::_scareDuration).AtLeast(0);
    fields.Data("_scareAttackDelay", &StealthAttack::_scareAttackDelay).AtLeast(0);
    fields.Data("_canBePaused", &StealthAttack::_canBePaused);
}

void StealthAttack::OnCreate() {
    _damageZone->object().SetActive(false);
    // Subscribed on creation, not on enabling, so that death ends a hunt that goes on while only
    // the component is disabled.
    character().healthModule().onDie.On(this, &StealthAttack::BreakOff);
}

void StealthAttack::OnEnable() {
    CharacterAttack::OnEnable();
    _damageZone->onDealDamage.WhileEnabled(this, [this] { onDealDamage.Dispatch(); });
}

void StealthAttack::OnDisable() {
    CharacterAttack::OnDisable();
    // The routine ends with its object, and would leave the fish held.
    if (!object().activeInHierarchy()) {
        BreakOff();
    }
}

bool StealthAttack::CanAttack(const BaseCombatCharacter&) const {
    return object().activeInHierarchy() && !_reload.active() && !_hunting;
}

void StealthAttack::OnAttack(BaseCombatCharacter& target) {
    LogInfo("Start Attack");
    _hunting = true;
    _damageZone->object().SetActive(true);
    _view->Show(this);
    AgentMovementModule& movement = characterView().movement();
    movement.FollowTarget(player().transform());
    movement.speed().AddModifier(this, _followModifier);
    _hunt = StartRoutine(this, Hunt(target));
}

Routine StealthAttack::Hunt(Ref<BaseCombatCharacter> target) {
    const Ref<PauseManager> pause = characterView().modules().GetModule<PauseManager>();
    // Only unpaused frames count: with a limit of 5 s and 2 s of pause, the fish gives up after 7
    // s. A limit of 0 still checks the distance once.
    for (float followTime = 0; followTime <= _maxFollowDuration;) {
        if (!pause->pauseBlocker.isBlocked()) {
            if (IsWithin(player(), _damageDistance)) {
                co_await StrikeAndFlee(target);
                LogInfo("Complete Attack");
                CompleteAttack();
                co_return;
            }
            followTime += Time::deltaTime();
        }
        co_await NextFrame();
    }
    BreakOff();
}

Routine StealthAttack::StrikeAndFlee(Ref<BaseCombatCharacter> target) {
    HoldStill();
    onAttack.Dispatch(target);
    Transform& fish = character().transform();
    // The player's point is taken at the fish's own height, so the fish turns without tilting up
    // or down.
    _turn = TweenLookAt(this, fish, WithY(player().transform().position(), fish.position().y), _damageDelay);
    co_await WaitSeconds(_damageDelay);

    // The zone has been on since the hunt began, so it can deal damage during the chase and the
    // turn, but not in the flight.
    _damageZone->object().SetActive(false);
    _turn.Kill();
    ReleaseHold();
    _view->Hide(this);
    co_await WaitSeconds(_scareAttackDelay);

    // The follow and its modifier must go before the flight, or the chase would pull against it
    // and its speed would add to the buff.
    RemoveMoveModifiers();
    characterView().autoMovement().MoveOppositeToPlayer();
    characterView().movement().speed().buffModule().ApplyBuff(this, _scareDuration, _scareModidier);
    co_await WaitSeconds(_scareDuration);
}

void StealthAttack::BreakOff() {
    // Makes repeated calls harmless: a death followed by deactivation completes the attack once.
    if (_hunting) {
        LogInfo("PreventAttack");
        _hunt.Stop();
        _turn.Kill();
        RemoveMoveModifiers();
        CompleteAttack();
    }
}

// Undoes what the chase and the strike set up. It can run at any step, so some of it may already
// be undone, as when the fish has struck and hidden its view.
void StealthAttack::RemoveMoveModifiers() {
    _view->Hide(this);
    _damageZone->object().SetActive(false);
    ReleaseHold();
    characterView().movement().StopFollow();
    characterView().movement().speed().RemoveModifier(this);
}

void StealthAttack::CompleteAttack() {
    // The flag and the reload are set before the signal, so a listener that triggers the attack
    // again finds it reloading.
    _hunting = false;
    _reload = TweenWait(this, _reloadDuration);
    onAttackComplete.Dispatch();
}

void StealthAttack::Pause() {
    if (_canBePaused) {
        // The reload stops along with the hunt, so time spent paused does not bring the next hunt
        // closer.
        _reload.Pause();
        _hunt.Pause();
    }
}

void StealthAttack::Continue() {
    if (_canBePaused) {
        _hunt.Resume();
        _reload.Resume();
    }
}

}  // namespace minnow
