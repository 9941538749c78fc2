/*
 * Turns the three signals of one CharacterAttack into virtual calls, which the subclasses answer
 * with animation, particles, sounds, views or a further trigger. The base does the subscribing in
 * OnEnable, so a subclass only overrides the hooks it needs. Each subclass's Describe extends the
 * base's, because that is where _attack is described.
 */
#include "gameplay/enemies/handlers/CharacterAttackHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/enemies/attacks/CharacterAttack.h"
#include "gameplay/enemies/handlers/PlayIfSet.h"
#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"
#include "gameplay/player/PlayerView.h"
#include "services/animation/AnimationApplier.h"
#include "services/views/ViewPresenter.h"

namespace minnow {

void CharacterAttackHandler::Describe(Fields<CharacterAttackHandler>& fields) {
    fields.Data("_attack", &CharacterAttackHandler::_attack);
}

void CharacterAttackHandler::OnEnable() {
    // The signal brings a Ref and the hook takes a plain reference, so the target must not be null
    // here.
    _attack->onAttack.WhileEnabled(this, [this](Ref<BaseCombatCharacter> target) { OnAttack(*target); });
    _attack->onAttackComplete.WhileEnabled(this, &CharacterAttackHandler::OnAttackComplete);
    _attack->onDealDamage.WhileEnabled(this, &CharacterAttackHandler::OnDealDamage);
}

void CharacterAttackAnimation::Describe(Fields<CharacterAttackAnimation>& fields) {
    fields.Extends<CharacterAttackHandler>();
    fields.Data("_animationApplier", &CharacterAttackAnimation::_animationApplier);
    // Only the closing animation may be left out; OnAttack uses _animationApplier without a check.
    fields.Data("_completeAnimation", &CharacterAttackAnimation::_completeAnimation).Optional();
}

void CharacterAttackAnimation::OnAttack(BaseCombatCharacter&) {
    _animationApplier->Apply();
}

void CharacterAttackAnimation::OnAttackComplete() {
    if (_completeAnimation) {
        _completeAnimation->Apply();
    }
}

void CharacterAttackParticle::Describe(Fields<CharacterAttackParticle>& fields) {
    fields.Extends<CharacterAttackHandler>();
    // Optional refs can stay null, which is why the hooks below go through PlayIfSet.
    fields.Data("_startParticle", &CharacterAttackParticle::_startParticle).Optional();
    fields.Data("_completeParticle", &CharacterAttackParticle::_completeParticle).Optional();
}

void CharacterAttackParticle::OnAttack(BaseCombatCharacter&) {
    PlayIfSet(_startParticle);
}

void CharacterAttackParticle::OnAttackComplete() {
    PlayIfSet(_completeParticle);
}

void CharacterAttackSound::Describe(Fields<CharacterAttackSound>& fields) {
    fields.Extends<CharacterAttackHandler>();
    fields.Data("_attackSound", &CharacterAttackSound::_attackSound).Optional();
    fields.Data("_damageSound", &CharacterAttackSound::_damageSound).Optional();
    fields.Data("_completeSound", &CharacterAttackSound::_completeSound).Optional();
}

void CharacterAttackSound::OnAttack(BaseCombatCharacter&) {
    PlayIfSet(_attackSound);
}

// Tied to the damage signal and not to the end of the attack, so an attack that reports no damage
// leaves this sound out.
void CharacterAttackSound::OnDealDamage() {
    PlayIfSet(_damageSound);
}

void CharacterAttackSound::OnAttackComplete() {
    PlayIfSet(_completeSound);
}

void CharacterAttackView::Describe(Fields<CharacterAttackView>& fields) {
    fields.Extends<CharacterAttackHandler>();
    fields.Data("_views", &CharacterAttackView::_views).NotEmpty();
}

// Shows each view under the key this. OnAttackComplete hides them under the same key, so both
// loops must go over the same list.
void CharacterAttackView::OnAttack(BaseCombatCharacter&) {
    LogInfo("OnAttack");
    for (const Ref<ViewPresenter>& view : _views) {
        view->Show(this);
    }
}

void CharacterAttackView::OnAttackComplete() {
    LogInfo("OnAttackComplete");
    for (const Ref<ViewPresenter>& view : _views) {
        view->Hide(this);
    }
}

void AttackCompleteTrigger::Describe(Fields<AttackCompleteTrigger>& fields) {
    fields.Extends<CharacterAttackHandler>();
    fields.Data("_trigger", &AttackCompleteTrigger::_trigger);
}

// The completion signal carries no target, so the chained trigger is given player(), whoever the
// first attack was aimed at.
void AttackCompleteTrigger::OnAttackComplete() {
    _trigger->Trigger(player());
}

}  // namespace minnow
