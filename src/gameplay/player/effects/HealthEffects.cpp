/*
 * Small components that turn health events of a character into sound or particles. The heal and
 * revive ones subscribe to the health module for as long as they are enabled, while the damage one
 * overrides a hook of its base class.
 */
#include "gameplay/player/effects/HealthEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/combat/HealthModule.h"
#include "services/sounds/SoundPool.h"

namespace minnow {

void DamageSound::Describe(Fields<DamageSound>& fields) {
    fields.Data("_source", &DamageSound::_source);
}

void DamageSound::OnApplyDamage(const DamageInfo&) {
    _source->Play();
}

void HealSound::Describe(Fields<HealSound>& fields) {
    fields.Data("_healPool", &HealSound::_healPool);
}

void HealSound::OnEnable() {
    character().healthModule().onHeal.WhileEnabled(this, [this] { _healPool->PlaySound(); });
}

void ReviveParticle::Describe(Fields<ReviveParticle>& fields) {
    fields.Data("_source", &ReviveParticle::_source);
}

void ReviveParticle::OnEnable() {
    // ReviveSound listens to the same signal on its own, so either effect works without the other.
    character().healthModule().onRevive.WhileEnabled(this, [this] { _source->Play(); });
}

void ReviveSound::Describe(Fields<ReviveSound>& fields) {
    fields.Data("_source", &ReviveSound::_source);
}

void ReviveSound::OnEnable() {
    character().healthModule().onRevive.WhileEnabled(this, [this] { _source->Play(); });
}

}  // namespace minnow
