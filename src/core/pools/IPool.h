#pragma once

#include <functional>

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace engine {
class Container;
}

namespace minnow {

/// Hands out copies of a template and takes them back for reuse.
template <class T>
class IPool : public Referable {
public:
    virtual Ref<T> itemTemplate() const = 0;
    /// How many copies are made on first use. More follow as needed.
    virtual int size() const = 0;
    /// What the copies live under; empty for the top of the scene.
    virtual Ref<Transform> parent() const = 0;

    /// Switches the template off and makes the first copies. Only the first call counts, and `Get` makes it.
    virtual void Initialize(const std::function<void(T&)>& onSpawnItem = {}) = 0;
    /// The same, and every copy is injected.
    virtual void Initialize(Container& container) = 0;
    /// An active copy, at the parent's origin.
    virtual Ref<T> Get() = 0;
    /// Ignores an item that is gone.
    virtual void Return(Ref<T> poolItem) = 0;
};

/// The base of a component `T` that lives in a pool.
template <class T>
class IPoolItem {
public:
    Ref<IPool<T>> pool() const { return _pool; }
    void setPool(Ref<IPool<T>> pool) { _pool = pool; }
    bool isTook() const { return _isTook; }
    void setIsTook(bool isTook) { _isTook = isTook; }

    /// When it is handed out, before it is activated: the first time, also before its `OnCreate`.
    virtual void TakeItem() {}
    /// When it is taken back, and once when it is new.
    virtual void ReturnItem() {}

    /// An item that has outlived its pool, or never had one, is just switched off.
    void ReturnToPool() {
        T& item = static_cast<T&>(*this);
        if (_pool) {
            _pool->Return(item);
        } else {
            item.object().SetActive(false);
        }
    }

protected:
    ~IPoolItem() = default;

private:
    Ref<IPool<T>> _pool;
    bool _isTook = false;
};

}  // namespace minnow
