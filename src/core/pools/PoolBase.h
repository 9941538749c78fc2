/*
 * Carries out the pooling for subclasses that supply the template, the size and the parent. Get
 * takes an idle item off the list, marks it as taken, resets it and activates it, while Return
 * puts it back at the end. A new copy passes through Return as well, so it is listed and settled
 * before its first use. Get initializes the pool by itself, so an explicit Initialize is needed
 * only to fill it early, to see the first copies or to set a container.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "core/pools/IPool.h"
#include "core/pools/PoolSpawner.h"
#include "core/signals/TheSignal.h"

namespace minnow {

/// The working of a pool of `IPoolItem<T>` components. It lists only idle copies, the longest idle first.
template <class T>
class PoolBase : public IPool<T> {
public:
    const std::vector<Ref<T>>& pool() const { return _pool; }
    bool initialized() const { return _initialized; }

    void Initialize(const std::function<void(T&)>& onSpawnItem = {}) final {
        // The flag is set before any copy is made, so a callback that calls Get or Initialize does
        // not start the filling again.
        if (std::exchange(_initialized, true)) {
            return;
        }
        // Done before the copying so that copies start inactive, which lets TakeItem run before an
        // item's first activation.
        this->itemTemplate()->object().SetActive(false);
        // The first copies are made only if the list is empty: items returned before this point
        // stand in for them, whatever the size.
        for (int left = _pool.empty() ? this->size() : 0; left > 0; --left) {
            const Ref<T> item = SpawnItem();
            if (onSpawnItem) {
                onSpawnItem(*item);
            }
        }
    }

    void Initialize(Container& container) final {
        // Checked here because the container must be set before the first copies are made. On an
        // initialized pool the call changes nothing, the container included.
        if (!_initialized) {
            _spawner.InjectWith(container);
            Initialize();
        }
    }

    Ref<T> Get() final {
        Initialize();
        // Passes over items that were destroyed while idle and listed ones that are marked as
        // taken.
        const auto idle =
            std::ranges::find_if(_pool, [](const Ref<T>& item) { return item && !item->isTook(); });
        const Ref<T> item = idle != _pool.end() ? *idle : SpawnItem();
        item->setIsTook(true);
        // SpawnItem lists a new copy too, so the item is removed whichever way it was found. Dead
        // entries go in the same pass.
        std::erase_if(_pool, [&](const Ref<T>& listed) { return !listed || listed == item; });
        PoolSpawner::ResetTransform(item->transform(), this->parent());
        item->TakeItem();
        item->object().SetActive(true);
        return item;
    }

    void Return(Ref<T> poolItem) final {
        if (!poolItem) {
            return;
        }
        // An item that is already listed is not added twice, though the steps below still run for
        // it.
        if (!IsIdle(poolItem)) {
            _pool.push_back(poolItem);
        }
        // Cleared before the callback, so that ReturnItem already sees the item as idle.
        poolItem->setIsTook(false);
        poolItem->ReturnItem();
        if (resetTransform) {
            PoolSpawner::ResetTransform(poolItem->transform(), this->parent());
        }
        if (disableOnReturn) {
            poolItem->object().SetActive(false);
        }
        // Sent last, when the item is listed and any reset or switching off is done.
        onReturn.Dispatch(*poolItem);
    }

    bool disableOnReturn = true;
    bool resetTransform = true;                       // on return; `Get` always resets it
    std::function<void(int index, T& item)> onSpawn;  // for each new copy, still inactive
    TheSignal<T&> onReturn;                           // also for each new copy

private:
    bool IsIdle(const Ref<T>& item) const { return std::ranges::find(_pool, item) != _pool.end(); }

    Ref<T> SpawnItem() {
        const Ref<T> item = static_cast<T&>(_spawner.Spawn(*this->itemTemplate(), this->parent()));
        item->setPool(this);
        // Counts over the pool's whole life: copies get 0, 1, 2 and so on, and no index is used
        // again after an item is destroyed.
        const int index = _totalSpawnedCount++;
        if (onSpawn) {
            onSpawn(index, *item);
        }
        // `onSpawn` may have returned the copy already, and a second Return would repeat its
        // callbacks.
        if (!IsIdle(item)) {
            Return(item);
        }
        return item;
    }

    std::vector<Ref<T>> _pool;
    PoolSpawner _spawner;
    int _totalSpawnedCount = 0;
    bool _initialized = false;
};

}  // namespace minnow
