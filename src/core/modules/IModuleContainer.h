#pragma once

#include <vector>

#include "core/modules/IModule.h"
#include "engine/scene/Object.h"

namespace minnow {

/// The modules of one kind in one part of the scene, as their users see them.
template <class TModule>
class IModuleContainer {
public:
    /// Every object that the container scanned when it was created, depth-first. Some may be gone.
    virtual const std::vector<Ref<Object>>& scope() const = 0;

    /// The module registered under exactly `T`, or else `AddModel<T>()`.
    template <class T>
    Ref<T> GetModule() {
        const Ref<T> module = TryGetModule<T>();
        return module ? module : AddModel<T>();
    }

    /// Searches the container's objects for a `T` and registers it. With none, logs an error and is empty.
    template <class T>
    Ref<T> AddModel() {
        return static_cast<T*>(Search(QueryFor<T>()));
    }

    /// The module registered under exactly `T`, or empty. No search and no error.
    template <class T>
    Ref<T> TryGetModule() const {
        return static_cast<T*>(Find(QueryFor<T>()));
    }

    /// Serves an object made after the scan: registers the modules and serves the users on it and on its
    /// active descendants, and fills its own `Bind` fields.
    virtual void Initialize(Object& object) = 0;

protected:
    ~IModuleContainer() = default;

    virtual void* Find(const TypeQuery& query) const = 0;
    virtual void* Search(const TypeQuery& query) = 0;
};

}  // namespace minnow
