/*
 * Starts a chain of snaps when the player touches the fish, and breaks it when the contact ends.
 * Each snap plays the animation, signals onAttack and starts a fresh cooldown, which decides
 * whether a later contact counts.
 */
#include "gameplay/enemies/behaviours/DamagePlayerModule.h"

#include "engine/physics/CapsuleCollider.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/player/PlayerTarget.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "services/animation/AnimationApplier.h"

namespace minnow {

void DamagePlayerModule::Describe(Fields<DamagePlayerModule>& fields) {
    fields.Data("_attackAnimation", &DamagePlayerModule::_attackAnimation);
    fields.Data("_character", &DamagePlayerModule::_character);
    fields.Data("_attackCooldown", &DamagePlayerModule::_attackCooldown).AtLeast(0);
    fields.Data("_attackDelay", &DamagePlayerModule::_attackDelay).AtLeast(0);
    fields.Data("_attackInteraval", &DamagePlayerModule::_attackInteraval).AtLeast(0);
    fields.Requires<CapsuleCollider>();
}

void DamagePlayerModule::OnContactEnter(Collider& other) {
    const Ref<PlayerTarget> target = other.GetComponent<PlayerTarget>();
    // _entered keeps a second contact from starting another chain. A contact refused during the
    // cooldown is not tried again when that ends; the player has to enter anew.
    if (!target || target->view().modules().GetModule<PlayerEatModule>()->CanDealDamage(*_character) ||
        _entered || !CanAttack()) {
        return;
    }
    _entered = true;
    _nextAttack = DelayedCall(this, _attackDelay, [this] {
        Attack();
        Repeat();
    });
}

void DamagePlayerModule::OnContactExit(Collider& other) {
    if (other.GetComponent<PlayerTarget>()) {
        _entered = false;
        // This cancels the pending first snap as well as the repeats.
        _nextAttack.Kill();
    }
}

void DamagePlayerModule::Attack() {
    if (!_entered) {
        return;
    }
    _attackAnimation->Apply();
    onAttack.Dispatch();
    // The wait counts from the latest snap: with 15 seconds, leaving 1 second after it means 14
    // more. Repeats don't ask CanAttack, so the cooldown doesn't hold them back.
    _cooldown = std::make_unique<Cooldown>(_attackCooldown);
    _cooldown->OnComplete([this] { onAttackReady.Dispatch(); }).StartCooldown();
}

void DamagePlayerModule::Repeat() {
    Attack();
    _nextAttack = DelayedCall(this, _attackInteraval, [this] { Repeat(); });
}

}  // namespace minnow
