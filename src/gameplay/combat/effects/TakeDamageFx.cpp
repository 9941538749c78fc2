/*
 * Turns a character's applied damage into feedback. The base class subscribes on enable and each
 * subclass overrides the handler. None of the handlers here reads the hit's details, so a light
 * hit and a heavy one get the same response.
 */
#include "gameplay/combat/effects/TakeDamageFx.h"

#include "core/pools/ParticlePool.h"
#include "engine/scene/Object.h"
#include "gameplay/combat/DamageModule.h"
#include "services/animation/AnimationApplier.h"
#include "services/effects/flashes/EmissionBlinker.h"
#include "services/haptics/HapticModule.h"

namespace minnow {

void TakeDamageFx::OnEnable() {
    character().damageModule().onApplyDamage.WhileEnabled(this, &TakeDamageFx::OnApplyDamage);
}

void TakeDamageAnimation::Describe(Fields<TakeDamageAnimation>& fields) {
    fields.Data("_animation", &TakeDamageAnimation::_animation);
}

void TakeDamageAnimation::OnApplyDamage(const DamageInfo&) {
    _animation->Apply();
}

void TakeDamageBlink::Describe(Fields<TakeDamageBlink>& fields) {
    fields.Data("_blinker", &TakeDamageBlink::_blinker);
    fields.Data("_haptic", &TakeDamageBlink::_haptic);
    fields.Bind(&TakeDamageBlink::_hapticModule);
}

void TakeDamageBlink::OnDisable() {
    // Disabling may cut a flash short, and the reset keeps its look from staying on the models.
    _blinker->ResetModels();
}

void TakeDamageBlink::OnApplyDamage(const DamageInfo&) {
    _blinker->ApplyBlink();
    // The haptic needs both the content's flag and a bound module; otherwise the blink plays
    // alone.
    if (_haptic && _hapticModule) {
        _hapticModule->Selection();
    }
}

void TakeDamageParticle::Describe(Fields<TakeDamageParticle>& fields) {
    fields.Data("_particlePool", &TakeDamageParticle::_particlePool);
}

void TakeDamageParticle::OnApplyDamage(const DamageInfo&) {
    // The position is this component's own, so its place in the hierarchy decides where the burst
    // appears.
    _particlePool->Play(transform().position());
}

}  // namespace minnow
