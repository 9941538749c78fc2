#pragma once

#include "core/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {
class Container;
}

namespace minnow {

/// Makes and places a pool's copies, whatever their class.
class PoolSpawner {
public:
    /// Puts an item at the origin of `parent`, unturned and unscaled.
    static void ResetTransform(Transform& item, Ref<Transform> parent);

    /// From now on, copies are injected.
    void InjectWith(Container& container);
    Component& Spawn(const Component& original, Ref<Transform> parent) const;

private:
    Ref<Container> _container;
};

}  // namespace minnow
