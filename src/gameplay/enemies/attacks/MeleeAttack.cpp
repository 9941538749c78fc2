/*
 * Bites with two timers started together: one lands the hit, the other tries the next bite. A
 * blocker held by the fish spans the time from the start to the landing, or to the moment the
 * trigger calms.
 */
#include "gameplay/enemies/attacks/MeleeAttack.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "gameplay/enemies/attacks/Strike.h"
#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"
#include "services/effects/configs/ForceConfig.h"

namespace minnow {

void MeleeAttack::Describe(Fields<MeleeAttack>& fields) {
    fields.Extends<CharacterAttack>();
    fields.Data("_damage", &MeleeAttack::_damage).AtLeast(0);
    fields.Data("_damageDelay", &MeleeAttack::_damageDelay).AtLeast(0);
    fields.Data("_attackInterval", &MeleeAttack::_attackInterval).AtLeast(0);
    fields.Data("_force", &MeleeAttack::_force);
    fields.Data("_forceConfig", &MeleeAttack::_forceConfig).Optional();
    // Hit uses the config without a test of its own, so content must supply it whenever the force
    // is on.
    fields.Check([](const MeleeAttack& attack) { return !attack._force || attack._forceConfig; },
                 "_force needs a _forceConfig");
}

bool MeleeAttack::CanAttack(const BaseCombatCharacter&) const {
    return object().activeInHierarchy() && !attackBlocker.isBlocked() && !_attackCooldown.active();
}

void MeleeAttack::OnAttack(BaseCombatCharacter& target) {
    LogInfo("Start Attack");
    attackBlocker.Add(character());
    _pendingHit = DelayedCall(this, _damageDelay, [this, victim = Ref(&target)] { Hit(*victim); });
    _attackCooldown = DelayedCall(this, _attackInterval, [this, victim = Ref(&target)] {
        // The trigger may have calmed during the interval, in which case the chain of bites ends
        // here.
        if (attackTrigger().triggered() && CanAttack(*victim)) {
            LogInfo("Attack Cooldown");
            Attack(*victim);
        }
    });
}

void MeleeAttack::Hit(BaseCombatCharacter& target) {
    if (character().isDead()) {
        // A dead fish deals nothing, but the attack must still be completed to free the blocker.
        Complete();
        return;
    }
    LogInfo("Deal Damage");
    const bool taken = Strike(character(), target, _damage);
    onDealDamage.Dispatch();
    Complete();
    if (_force && taken && attackTrigger().triggered()) {
        KnockBack(character(), target, *_forceConfig);
    }
}

void MeleeAttack::Complete() {
    // The blocker is still held during the signal, so a listener cannot start the next bite from
    // inside it.
    onAttackComplete.Dispatch();
    attackBlocker.Remove(character());
}

void MeleeAttack::OnCalm() {
    if (_pendingHit.active()) {
        _pendingHit.Kill();
        Complete();
    }
}

void MeleeAttack::OnDisable() {
    CharacterAttack::OnDisable();
    // Ends the repeats. Once enabled again, the attack does not wait out the old interval.
    _attackCooldown.Kill();
}

}  // namespace minnow
