/*
 * Plays the farewell of one boss when its health module reports the death: particles, a sound, and
 * then the die effect cast on the boss itself. The particles and the sound are optional, and the
 * die effect is cast either way.
 */
#include "flow/levels/gates/BossDieAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/combat/effects/CharacterDieEffect.h"
#include "gameplay/enemies/CharacterView.h"

namespace minnow {

void BossDieAnimation::Describe(Fields<BossDieAnimation>& fields) {
    fields.Data("_boss", &BossDieAnimation::_boss);
    fields.Data("_particle", &BossDieAnimation::_particle).Optional();
    fields.Data("_audio", &BossDieAnimation::_audio).Optional();
    fields.Bind(&BossDieAnimation::_dieEffect);
}

void BossDieAnimation::OnEnable() {
    // Single, because the subscription outlasts a spell of being disabled.
    _boss->healthModule().onDie.On(this, &BossDieAnimation::OnDie, true);
}

void BossDieAnimation::OnDie() {
    if (_particle) {
        // The particle system has its own transform, so it is moved to where the boss died before
        // it plays. The boss may have swum far from its starting place.
        _particle->transform().setPosition(_boss->transform().position());
        _particle->Play();
    }
    if (_audio) {
        _audio->Play();
    }
    _dieEffect->Cast(*_boss);
}

}  // namespace minnow
