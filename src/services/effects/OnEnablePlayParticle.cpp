#include "services/effects/OnEnablePlayParticle.h"

#include "engine/particles/ParticleSystem.h"

namespace minnow {

void OnEnablePlayParticle::OnEnable() {
    GetComponent<ParticleSystem>()->Play();
}

}  // namespace minnow
