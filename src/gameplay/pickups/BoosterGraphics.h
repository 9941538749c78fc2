#pragma once

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
}

namespace minnow {

/// What a pick-up looks like, before and as it is collected.
class BoosterGraphics final : public Component {
public:
    static void Describe(Fields<BoosterGraphics>& fields);

    void Ready();
    /// Switches the particle's object on, so a sound beside it can play on enable.
    void Claim();

private:
    Ref<ParticleSystem> _claimParticle;
    Ref<Transform> _graphicModel;
};

}  // namespace minnow
