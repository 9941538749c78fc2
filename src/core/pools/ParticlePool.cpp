/*
 * Takes an item from the pool for each request, clears and places its particle system, then starts
 * both the effect and the item's timed return.
 */
#include "core/pools/ParticlePool.h"

namespace minnow {

void ParticlePool::Describe(Fields<ParticlePool>& fields) {
    fields.Data("_particlePool", &ParticlePool::_particlePool);
    fields.Data("_positionDelta", &ParticlePool::_positionDelta);
}

void ParticlePool::Play(Vector3 position, bool world) {
    const Ref<ParticleItem> item = pool().Get();
    ParticleSystem& system = item->system();
    system.Clear();
    system.Stop();
    if (world) {
        // The item leaves the parent for this play only: the reset in the pool's Get puts it back.
        item->transform().SetParent(nullptr);
    }
    system.transform().setPosition(position + _positionDelta);
    system.Play();
    item->Play();
}

}  // namespace minnow
