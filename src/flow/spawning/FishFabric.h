#pragma once

#include <map>

#include "core/modules/IModulesUser.h"
#include "core/pools/SimplePool.h"
#include "gameplay/enemies/CharacterView.h"

namespace minnow {

class CharacterCollection;

/// Hands out the fishes of one collection by level. They wake at its position, so keep it far from the
/// player.
class FishFabric final : public Component, public ISceneModule, public ISceneModulesUser {
public:
    /// Builds a pool for each kind of fish.
    void Initialize(const CharacterCollection& collection);

    // A level above the highest counts as the highest. Any other level without a pool throws.
    CharacterView& Get(int level) { return *PoolOf(level).Get(); }
    const CharacterConfig& GetConfig(int level) { return PoolOf(level).itemTemplate()->config(); }

    CharacterView& GetAny();
    /// 0 before there is a pool.
    int maxLevel() const { return _pools.empty() ? 0 : _pools.rbegin()->first; }

private:
    SimplePool<CharacterView>& PoolOf(int level);

    std::map<int, SimplePool<CharacterView>> _pools;  // by level
};

}  // namespace minnow
