/*
 * Declares the particle system beside it as required, so that `OnEnable` can count on finding one
 * to play.
 */
#include "services/effects/OnEnablePlayParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace minnow {

void OnEnablePlayParticle::Describe(Fields<OnEnablePlayParticle>& fields) {
    fields.Requires<ParticleSystem>();
}

void OnEnablePlayParticle::OnEnable() {
    GetComponent<ParticleSystem>()->Play();
}

}  // namespace minnow
