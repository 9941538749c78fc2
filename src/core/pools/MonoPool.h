/*
 * Supplies PoolBase with a template, a size and a parent read from content, and leaves the pooling
 * itself to that base.
 */
#pragma once

#include "core/pools/PoolBase.h"

namespace minnow {

/// A pool that content sets up, as a field of a component.
template <class T>
class MonoPool final : public PoolBase<T> {
public:
    static void Describe(Fields<MonoPool>& fields) {
        fields.Data("_template", &MonoPool::_template);
        fields.Data("_size", &MonoPool::_size).Between(0, 1000);
        fields.Data("_parent", &MonoPool::_parent).Optional();
        fields.Shorthand("_template");
    }

    Ref<T> itemTemplate() const override { return _template; }
    int size() const override { return _size; }
    Ref<Transform> parent() const override { return _parent; }

    // Fills the pool on the first call and only returns it on later ones, so callers can go
    // through it for each access.
    MonoPool& GetInitializedInstance() {
        // The base class depends on `T`, so its members are found only through `this->`.
        this->Initialize();
        return *this;
    }

private:
    Ref<T> _template;
    int _size = 0;
    Ref<Transform> _parent;
};

}  // namespace minnow
