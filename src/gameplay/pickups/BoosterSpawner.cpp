/*
 * Takes an item from one pool and its graphics from another, lets the caller fill the item, and
 * tosses it to a walkable spot near the given point. Landing makes it collectable, and its claim
 * starts a delay after which both are put back. Graphics are kept by config id and apart from the
 * items, so an item can look different at each use.
 */
#include "gameplay/pickups/BoosterSpawner.h"

#include "core/maths/VectorExtensions.h"
#include "engine/scene/Random.h"
#include "engine/tween/TransformTweens.h"
#include "services/movement/BFSNodeFinder.h"

namespace minnow {
namespace {

constexpr float kRecycleDelay = 5;  // seconds after the claim, for its particles to die down

}  // namespace

void BoosterSpawner::Describe(Fields<BoosterSpawner>& fields) {
    fields.Data("_itemPool", &BoosterSpawner::_itemPool);
    fields.Data("_spawnRange", &BoosterSpawner::_spawnRange).AtLeast(0);
    fields.Data("_spawnMoveDuration", &BoosterSpawner::_spawnMoveDuration).AtLeast(0);
    fields.Data("_jumpPower", &BoosterSpawner::_jumpPower);
}

void BoosterSpawner::Spawn(Vector3 spawnPosition, const BoosterConfig& config, const SpawnCallback& onSpawn) {
    const Ref<BoosterItem> item = _itemPool.Get();
    item->Initialize(TakeGraphics(config, item->transform()));

    // With `_spawnRange` 3 the aim lies up to 3 units from the start; the node search then moves
    // it to walkable ground, and the height stays that of the start.
    const Vector3 aim = spawnPosition + XZ(Random::InsideUnitCircle()) * _spawnRange;
    const Vector3 destination = WithY(BFSNodeFinder(aim).GetNearestWalkableNode(), spawnPosition.y);
    item->transform().setPosition(spawnPosition);
    // Runs before the toss, so the executor is in place by the time the item can be touched.
    if (onSpawn) {
        onSpawn(*item, destination);
    }

    TweenJump(item, item->transform(), destination, _jumpPower, 1, _spawnMoveDuration).OnComplete([item] {
        item->SetReady();
    });
    // The id is copied because `config` is only a reference and the claim comes long after this
    // call. The item is used again, so each spawn subscribes for a single claim.
    item->onClaim.Once(this, [this, item, id = config.id] {
        DelayedCall(this, kRecycleDelay, [this, item, id] { Recycle(*item, id); }).SetLink(item);
    });
}

BoosterGraphics& BoosterSpawner::TakeGraphics(const BoosterConfig& config, Transform& parent) {
    std::vector<Ref<BoosterGraphics>>& idle = _graphicsPool[config.id];
    if (idle.empty()) {
        return Instantiate(*config.graphics, parent);
    }
    BoosterGraphics& graphics = *idle.front();
    // Taken out of the idle list while in use, or two items could share one set of graphics.
    idle.erase(idle.begin());
    graphics.transform().SetParent(parent, false);
    graphics.transform().setLocalPosition(Vector3(0));
    // Before it is shown, or the last claim's sound would play again.
    graphics.Ready();
    graphics.object().SetActive(true);
    return graphics;
}

void BoosterSpawner::Recycle(BoosterItem& item, const std::string& id) {
    // The graphics go back first, while the item still refers to them; ReturnItem clears that
    // reference.
    item.graphics()->object().SetActive(false);
    _graphicsPool[id].push_back(item.graphics());
    item.ReturnToPool();
}

}  // namespace minnow
