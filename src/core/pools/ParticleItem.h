#pragma once

#include "core/pools/IPool.h"
#include "engine/particles/ParticleSystem.h"

namespace minnow {

/// A pooled copy of the particle system beside it, which goes back by itself when it has played out.
class ParticleItem final : public Component, public IPoolItem<ParticleItem> {
public:
    static void Describe(Fields<ParticleItem>& fields) { fields.Requires<ParticleSystem>(); }

    ParticleSystem& system() const { return *GetComponent<ParticleSystem>(); }
    /// Seconds until the last particle is gone.
    float lifeTime() const { return system().duration() + system().maxStartLifetime(); }

    /// Returns to the pool after `lifeTime` of real time.
    void Play();
};

}  // namespace minnow
