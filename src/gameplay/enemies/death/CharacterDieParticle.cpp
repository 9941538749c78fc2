/*
 * Finds the sender when enabled, inactive objects included, and plays _particle whenever its onDie
 * fires. A sender has to be there by then.
 */
#include "gameplay/enemies/death/CharacterDieParticle.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/enemies/IDieSignalSender.h"

namespace minnow {

void CharacterDieParticle::Describe(Fields<CharacterDieParticle>& fields) {
    fields.Data("_particle", &CharacterDieParticle::_particle);
}

void CharacterDieParticle::OnEnable() {
    GetComponentInParent<IDieSignalSender>(true)->onDie.WhileEnabled(this, [this] { _particle->Play(); });
}

}  // namespace minnow
