/*
 * Swaps a model for an optional particle effect on a claim, and back when the graphics are made
 * ready for another use.
 */
#include "gameplay/pickups/BoosterGraphics.h"

#include "engine/particles/ParticleSystem.h"

namespace minnow {

void BoosterGraphics::Describe(Fields<BoosterGraphics>& fields) {
    fields.Data("_claimParticle", &BoosterGraphics::_claimParticle).Optional();
    fields.Data("_graphicModel", &BoosterGraphics::_graphicModel);
}

void BoosterGraphics::Ready() {
    _graphicModel->object().SetActive(true);
    if (_claimParticle) {
        // Must be off before the next claim, which counts on switching it on.
        _claimParticle->object().SetActive(false);
    }
}

void BoosterGraphics::Claim() {
    if (_claimParticle) {
        _claimParticle->object().SetActive(true);
        _claimParticle->Play();
    }
    _graphicModel->object().SetActive(false);
}

}  // namespace minnow
