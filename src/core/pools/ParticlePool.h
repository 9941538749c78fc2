#pragma once

#include "core/pools/MonoPool.h"
#include "core/pools/ParticleItem.h"

namespace minnow {

/// Plays one particle effect wherever it is asked to, any number of times at once.
class ParticlePool final : public Component {
public:
    static void Describe(Fields<ParticlePool>& fields);

    MonoPool<ParticleItem>& pool() { return _particlePool.GetInitializedInstance(); }
    float lifeTime() const { return _particlePool.itemTemplate()->lifeTime(); }

    /// With `world`, the effect stays behind when the pool's parent moves on.
    void Play(Vector3 position, bool world = false);

private:
    MonoPool<ParticleItem> _particlePool;
    Vector3 _positionDelta;  // added to every position
};

}  // namespace minnow
