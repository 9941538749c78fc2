/*
 * Asks a companion's attack module for a dash on different occasions. The base class turns the
 * module's two signals into OnAttackReady and OnAttack. The delayed trigger answers readiness with
 * a repeating timer, while the hit and kill triggers listen to the player's bite from readiness
 * until an attack begins.
 */
#include "gameplay/summons/SummonAttackTrigger.h"

#include "engine/base/Log.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"

namespace minnow {
namespace {

// Goes from the scene's modules to the player, then to the player's own modules; both must be
// registered, as neither result is tested.
PlayerEatModule& PlayerBite(const ISceneModulesUser& user) {
    return *user.modules().GetModule<PlayerView>()->modules().GetModule<PlayerEatModule>();
}

}  // namespace

void SummonAttackTrigger::Describe(Fields<SummonAttackTrigger>& fields) {
    fields.Data("_attackModule", &SummonAttackTrigger::_attackModule);
}

void SummonAttackTrigger::OnEnable() {
    // If the module is already free, no release signal is coming, so readiness is reported by
    // hand.
    if (!_attackModule->attackBlocker.isBlocked()) {
        OnAttackReady();
    }
    _attackModule->onAttack.WhileEnabled(this, &SummonAttackTrigger::OnAttack);
    _attackModule->onAttackReady.WhileEnabled(this, &SummonAttackTrigger::OnAttackReady);
}

void DelayedSummonAttackTrigger::Describe(Fields<DelayedSummonAttackTrigger>& fields) {
    fields.Extends<SummonAttackTrigger>();
    fields.Data("_attackDelay", &DelayedSummonAttackTrigger::_attackDelay).AtLeast(0);
}

void DelayedSummonAttackTrigger::OnAttackReady() {
    // Readiness comes back after every release, and without this test each one would start another
    // endless loop.
    if (!_routine.active()) {
        _routine = StartRoutine(this, KeepTrying());
    }
}

Routine DelayedSummonAttackTrigger::KeepTrying() {
    while (true) {
        // The wait comes first: a delay of 2 tries at about 2, 4 and 6 seconds. A try that finds
        // the module blocked or no fish in range simply does nothing.
        co_await WaitSeconds(_attackDelay);
        attackModule().Attack();
    }
}

void PlayerHitAttackTrigger::OnAttackReady() {
    LogInfo("On Attack Ready");
    PlayerBite(*this).onDamage.On(this, &PlayerHitAttackTrigger::OnDamage, true).Link(whileEnabled());
}

// Runs for an attack by any trigger on the same module, and can run from inside OnDamage, since
// Attack dispatches onAttack before it returns.
void PlayerHitAttackTrigger::OnAttack() {
    LogInfo("On Attack");
    PlayerBite(*this).onDamage.Off(this);
}

void PlayerHitAttackTrigger::OnDamage(const DamageInfo& bite) {
    // A bite that killed leaves nothing to dash at.
    if (!bite.damageReceiver->isDead()) {
        LogInfo("On Damage");
        attackModule().Attack(*bite.damageReceiver);
    }
}

void PlayerKillAttackTrigger::OnAttackReady() {
    PlayerBite(*this).onEat.On(this, &PlayerKillAttackTrigger::OnEat, true).Link(whileEnabled());
}

void PlayerKillAttackTrigger::OnAttack() {
    PlayerBite(*this).onEat.Off(this);
}

}  // namespace minnow
