#pragma once

#include <map>

#include "core/modules/IModule.h"
#include "core/pools/MonoPool.h"
#include "gameplay/pickups/BoosterConfig.h"
#include "gameplay/pickups/BoosterItem.h"

namespace minnow {

/// Tosses pooled pick-ups on to open water near a point.
class BoosterSpawner final : public Component, public ISceneModule {
public:
    using SpawnCallback = std::function<void(BoosterItem& item, Vector3 destination)>;

    static void Describe(Fields<BoosterSpawner>& fields);

    /// `onSpawn` is where the item gets its executor. It can be collected once it has landed.
    void Spawn(Vector3 spawnPosition, const BoosterConfig& config, const SpawnCallback& onSpawn);

private:
    void OnCreate() override { _itemPool.Initialize(); }
    BoosterGraphics& TakeGraphics(const BoosterConfig& config, Transform& parent);
    void Recycle(BoosterItem& item, const std::string& id);

    MonoPool<BoosterItem> _itemPool;
    float _spawnRange = 0;
    float _spawnMoveDuration = 0;  // seconds
    float _jumpPower = 0;          // the height of the toss

    std::map<std::string, std::vector<Ref<BoosterGraphics>>> _graphicsPool;  // the idle ones, by config id
};

}  // namespace minnow
