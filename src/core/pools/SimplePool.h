/*
 * Supplies PoolBase with a template, a size and a parent given to the constructor. That makes no
 * copies yet: they come with Initialize or the first Get.
 */
#pragma once

#include "core/pools/PoolBase.h"

namespace minnow {

/// A pool that code sets up.
template <class T>
class SimplePool final : public PoolBase<T> {
public:
    SimplePool(Ref<T> itemTemplate, int size, Ref<Transform> parent,
               std::function<void(int, T&)> onSpawn = {})
        : _template(itemTemplate), _size(size), _parent(parent) {
        // The parameter hides the base's field of the same name, so `this->` is needed to reach
        // it. Set here, the callback sees each copy from index 0 on.
        this->onSpawn = std::move(onSpawn);
    }

    Ref<T> itemTemplate() const override { return _template; }
    int size() const override { return _size; }
    Ref<Transform> parent() const override { return _parent; }

private:
    Ref<T> _template;
    int _size;
    Ref<Transform> _parent;
};

}  // namespace minnow
