/*
 * Raises the spikes, blocks damage to the fish and hides an optional view, then undoes it all
 * after a fixed time.
 */
#include "gameplay/enemies/attacks/SpikesAttack.h"

#include "gameplay/combat/DamageModule.h"
#include "services/animation/AnimationApplier.h"
#include "services/views/ViewPresenter.h"

namespace minnow {

void SpikesAttack::Describe(Fields<SpikesAttack>& fields) {
    fields.Extends<CharacterAttack>();
    fields.Data("_duration", &SpikesAttack::_duration).AtLeast(0);
    fields.Data("_boolAnimation", &SpikesAttack::_boolAnimation);
    fields.Data("_activateObject", &SpikesAttack::_activateObject);
    fields.Data("_viewToHide", &SpikesAttack::_viewToHide).Optional();
}

void SpikesAttack::OnEnable() {
    // First, because the base may start the attack at once.
    _activateObject->SetActive(false);
    CharacterAttack::OnEnable();
}

void SpikesAttack::OnAttack(BaseCombatCharacter&) {
    _boolAnimation->ApplyBool(true);
    // Keyed by this attack, so LowerSpikes lifts only this block and leaves those of others in
    // place.
    character().damageModule().damageBlocker.Add(this);
    _activateObject->SetActive(true);
    if (_viewToHide) {
        _viewToHide->Hide(this);
    }
    DelayedCall(this, _duration, [this] { LowerSpikes(); });
}

void SpikesAttack::LowerSpikes() {
    character().damageModule().damageBlocker.Remove(this);
    _activateObject->SetActive(false);
    _boolAnimation->ApplyBool(false);
    if (_viewToHide) {
        _viewToHide->Show(this);
    }
    // Last, so that listeners find the spikes down and the fish open to damage again.
    onAttackComplete.Dispatch();
}

}  // namespace minnow
