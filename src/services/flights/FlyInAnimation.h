#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Sequence.h"
#include "services/flights/CanvasAnimateItemPool.h"
#include "services/flights/FlyInSpawnConfig.h"

namespace minnow {

class SmoothOffsetConfig;
class SoundPool;

/// Pops icons up on a canvas and flies them along a curve to a target. A flight ends with its items or with
/// this component, so a callback whose owner can go sooner must hold that owner by a `Ref`.
class FlyInAnimation : public Component {
public:
    using ShareCallback = std::function<void(int share)>;
    using ItemCallback = std::function<void(CanvasAnimateItem&)>;

    static void Describe(Fields<FlyInAnimation>& fields);

    CanvasAnimateItemPool& pool() const { return *_pool; }

    /// Spreads `amount` over items that start under `parent`. `onUse` gets each one's share as it arrives.
    void Use(int amount, Vector3 target, Transform& parent, ShareCallback onUse, TweenCallback onComplete,
             ItemCallback onSpawn = {});
    /// The same, starting under the pool's parent.
    void Use(int amount, const RectTransform& target, ShareCallback onUse, TweenCallback onComplete,
             ItemCallback onSpawn = {});
    /// Flies one item, which `onComplete` must return to its pool.
    void UseSingle(Vector2 anchoredPosition, Transform& parent, const ItemCallback& onSpawn,
                   ItemCallback onComplete);

    /// Where a point of the world is seen, in the space of the pool's rectangle.
    Vector2 GetWorldAnchorPos(Vector3 worldPosition) const;

private:
    CanvasAnimateItem& GetView(Transform& parent) const;
    Tween ShowView(CanvasAnimateItem& item);
    void Launch(const std::vector<Ref<CanvasAnimateItem>>& items, int amount, Vector3 target,
                const ShareCallback& onUse, const TweenCallback& onComplete);
    Sequence MoveUsedItem(CanvasAnimateItem& item, Vector3 target);
    /// One item's flight, in whichever space `place` takes its positions.
    Sequence Fly(CanvasAnimateItem& item, Vector3 start, Vector3 target, std::function<void(Vector3)> place);

    float _moveDuration = 0.75f;                 // seconds
    Ref<SmoothOffsetConfig> _moveOffsetConfig;   // the sideways bulge of the path
    Ref<SmoothOffsetConfig> _scaleOffsetConfig;  // its start is the scale at which an item sets off
    Ref<FlyInSpawnConfig> _spawnConfig;
    bool _rotate = false;
    int _rotationCycles = 1;
    Ref<SoundPool> _spawnSound;
    Ref<SoundPool> _flySound;
    Ref<SoundPool> _collectSound;
    Ref<CanvasAnimateItemPool> _pool;
};

}  // namespace minnow
