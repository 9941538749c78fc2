/*
 * Sorts the fishes of a collection into pools by level and serves them from there. Initialize has
 * to come before any Get, and drops the pools of an earlier call.
 */
#include "flow/spawning/FishFabric.h"

#include <iterator>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Random.h"
#include "gameplay/enemies/CharacterCollection.h"

namespace minnow {
namespace {

constexpr int kPoolSize = 100;

}  // namespace

void FishFabric::Initialize(const CharacterCollection& collection) {
    _pools.clear();
    const auto serve = [this](int, CharacterView& fish) { modules().Initialize(fish.object()); };
    for (const Ref<CharacterConfig>& config : collection.characters()) {
        const int level = config->view->level();
        // An entry that exists is left alone, so the first config of a level wins and later ones
        // are only logged.
        const auto [entry, isNew] = _pools.try_emplace(level, config->view, kPoolSize, transform(), serve);
        if (isNew) {
            entry->second.Initialize();
        } else {
            LogError("Duplicate fish level {} in collection {}", level, collection.id);
        }
    }
}

CharacterView& FishFabric::GetAny() {
    const int index = Random::Range(0, static_cast<int>(_pools.size()));
    // Without pools this asks for level 0, and PoolOf throws.
    return Get(_pools.empty() ? 0 : std::next(_pools.begin(), index)->first);
}

SimplePool<CharacterView>& FishFabric::PoolOf(int level) {
    // With pools for 1, 2 and 5, level 9 becomes 5, but level 3 finds nothing and throws.
    const auto found = _pools.find(std::min(level, maxLevel()));
    if (found == _pools.end()) {
        throw std::out_of_range(fmt::format("{} has no fish of level {}", location(), level));
    }
    return found->second;
}

}  // namespace minnow
