/*
 * Makes copies, through a container if one is set, and puts an item into a neutral local pose
 * under a given parent.
 */
#include "core/pools/PoolSpawner.h"

#include "engine/inject/Container.h"

namespace minnow {

void PoolSpawner::ResetTransform(Transform& item, Ref<Transform> parent) {
    if (item.parent() != parent.get()) {
        item.SetParent(parent.get(), false);
    }
    // The local values are set after the change of parent, so they hold relative to the new one.
    item.setLocalScale(Vector3(1));
    item.setLocalPosition(Vector3(0));
    item.setLocalRotation(kNoRotation);
}

void PoolSpawner::InjectWith(Container& container) {
    _container = container;
}

Component& PoolSpawner::Spawn(const Component& original, Ref<Transform> parent) const {
    return _container ? _container->Instantiate(original, parent) : Instantiate(original, parent);
}

}  // namespace minnow
