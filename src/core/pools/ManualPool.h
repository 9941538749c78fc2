/*
 * Keeps idle copies of a template in a list and lends them out from the front, making a new copy
 * when the list is empty. A new copy goes through Return like a used one, so both get the same
 * reset, callback and switching off. Items on loan are not tracked: the pool knows them again when
 * they are returned. The list can be filled in one go by Initialize or spread over time by
 * SpawnInstancesDelayed.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/lifetime/RoutineHost.h"
#include "core/pools/PoolSpawner.h"
#include "engine/base/Log.h"

namespace minnow {

/// A pool of components that know nothing of it, which can be filled a little at a time.
template <class TItem>
class ManualPool final : public Referable {
public:
    using Action = std::function<void(TItem&)>;

    ManualPool(Ref<TItem> itemTemplate, int count, Ref<Transform> parent, Action onCreate = {},
               Action onReturn = {})
        : _template(itemTemplate),
          _startPoolSize(count),
          _parent(parent),
          _onCreate(std::move(onCreate)),
          _onReturn(std::move(onReturn)) {}

    const std::vector<Ref<TItem>>& items() const { return _items; }
    bool initialized() const { return _initialized; }

    // Call it before the first copies are made, since those that already exist are not injected
    // afterwards.
    ManualPool& SetContainer(Container& container) {
        _spawner.InjectWith(container);
        return *this;
    }

    /// Only the first call counts.
    void Initialize(bool spawnInstances) {
        // The flag is set even when `spawnInstances` is false, so a later call with true makes
        // nothing.
        if (!std::exchange(_initialized, true) && spawnInstances) {
            for (int i = 0; i < _startPoolSize; ++i) {
                Create();
            }
        }
    }

    /// Makes the first items one by one, each after `delay` seconds of game time.
    void SpawnInstancesDelayed(float delay, std::function<void()> onComplete = {}) {
        RoutineHost::StartRoutine(this, SpawnOneByOne(delay, std::move(onComplete)));
    }

    // Works without Initialize too, as an empty list leads to a new copy.
    Ref<TItem> Get() {
        // Items destroyed while idle are dropped first, so that the front of the list is a live
        // one.
        std::erase_if(_items, [](const Ref<TItem>& item) { return !item; });
        const Ref<TItem> item = _items.empty() ? Create() : _items.front();
        // Needed for a new copy as well, because Create has just listed it as idle.
        std::erase(_items, item);
        item->object().SetActive(true);
        return item;
    }

    void Return(Ref<TItem> item) {
        // A second return of an idle item stops here, so it is neither listed twice nor passed to
        // the callback again.
        if (!item || std::ranges::find(_items, item) != _items.end()) {
            return;
        }
        if (resetTransform) {
            // Passing the item's own parent resets the local pose alone: an item that was moved
            // under another object stays there.
            PoolSpawner::ResetTransform(item->transform(), item->transform().parent());
        }
        if (_onReturn) {
            _onReturn(*item);
        }
        item->object().SetActive(false);
        _items.push_back(item);
    }

    /// Destroys the idle items.
    void Dispose() {
        LogWarning("{}", _items.size());
        // The list is emptied before the loop, so a call to the pool while an item is being
        // destroyed cannot disturb the iteration.
        for (const Ref<TItem>& item : std::exchange(_items, {})) {
            if (item) {
                DestroyNow(item->object());
            }
        }
    }

    bool resetTransform = true;

private:
    Ref<TItem> Create() {
        const Ref<TItem> item = static_cast<TItem&>(_spawner.Spawn(*_template, _parent));
        if (_onCreate) {
            _onCreate(*item);
        }
        // Lists the copy as idle and switches it off. `_onReturn` therefore also runs for each new
        // copy, after `_onCreate`.
        Return(item);
        return item;
    }

    Routine SpawnOneByOne(float delay, std::function<void()> onComplete) {
        for (int i = 0; i < _startPoolSize; ++i) {
            // The wait comes before each copy, the first included: three copies at a delay of 0.5
            // appear after about 0.5, 1 and 1.5 seconds.
            co_await WaitSeconds(delay);
            Create();
        }
        if (onComplete) {
            onComplete();
        }
    }

    Ref<TItem> _template;
    int _startPoolSize;
    Ref<Transform> _parent;
    Action _onCreate;
    Action _onReturn;
    PoolSpawner _spawner;
    std::vector<Ref<TItem>> _items;  // the idle ones
    bool _initialized = false;
};

}  // namespace minnow
