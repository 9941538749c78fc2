/*
 * Runs a list of attacks as a ring: wait, enable one, and on its completion disable it and wait
 * for the next.
 */
#include "gameplay/enemies/attacks/AttackModule.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "gameplay/enemies/attacks/CharacterAttack.h"

namespace minnow {

void AttackModule::Describe(Fields<AttackModule>& fields) {
    fields.Data("_attacks", &AttackModule::_attacks).NotEmpty();
    fields.Data("_attackDelay", &AttackModule::_attackDelay).AtLeast(0);
}

void AttackModule::OnEnable() {
    for (const Ref<CharacterAttack>& attack : _attacks) {
        attack->setEnabled(false);
    }
    ActivateNextAttack();
}

void AttackModule::ActivateNextAttack() {
    DelayedCall(whileEnabled(), _attackDelay, [this] {
        _currentAttack = _attacks[_attackIndex];
        // Three attacks go 0, 1, 2, 0. The list is checked to be non-empty, so the divisor is
        // never zero. The index outlives a disable, so the turn carries on.
        _attackIndex = (_attackIndex + 1) % _attacks.size();
        // Subscribed before enabling, as an attack may start at once.
        _currentAttack->onAttackComplete.Once(this, &AttackModule::OnAttackComplete).Link(whileEnabled());
        _currentAttack->setEnabled(true);
    }).SetUnscaled();
}

void AttackModule::OnAttackComplete() {
    if (_currentAttack) {
        _currentAttack->setEnabled(false);
    }
    ActivateNextAttack();
}

}  // namespace minnow
