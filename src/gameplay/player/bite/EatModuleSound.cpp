/*
 * Listens to the eat module's damage signal and picks a sound by whether the receiver is dead by
 * then.
 */
#include "gameplay/player/bite/EatModuleSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "gameplay/combat/BaseCombatCharacter.h"
#include "gameplay/player/bite/EatModule.h"

namespace minnow {

void EatModuleSound::Describe(Fields<EatModuleSound>& fields) {
    fields.Data("_eatSound", &EatModuleSound::_eatSound);
    fields.Data("_audioSources", &EatModuleSound::_audioSources).NotEmpty();
}

void EatModuleSound::OnEnable() {
    GetComponentInParent<EatModule>(true)->onDamage.WhileEnabled(this, &EatModuleSound::OnDamage);
}

void EatModuleSound::OnDamage(const DamageInfo& bite) {
    if (bite.damageReceiver->isDead()) {
        OnEat(bite.damageReceiver);
    } else {
        // Three sources play as 0, 1, 2, 0 and so on. The list must not be empty, since its size
        // is the divisor.
        _audioSources[_bitesHeard++ % _audioSources.size()]->Play();
    }
}

void EatModuleSound::OnEat(Ref<BaseCombatCharacter>) {
    _eatSound->Play();
}

}  // namespace minnow
