#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/Engine.h"
#include "engine/base/Ref.h"

namespace engine {
struct Socket;
}

namespace minnow {

/// Modules by exact class. It owns none of them, and one that is gone counts as absent.
class ModuleMap {
public:
    /// Registers under the module's concrete class. Throws when that class is taken.
    void Add(Referable& module);
    /// Registers under any class or interface of the module, replacing what was there.
    void Set(const std::type_info& type, Referable& module) { _modules[type] = module; }

    Referable* Find(const std::type_info& type) const;
    template <class T>
    Ref<T> Find() const {
        return dynamic_cast<T*>(Find(typeid(T)));
    }

    /// Fills a `Bind` field if its class is here, and says whether it was.
    bool TryToBind(const Socket& field) const;

private:
    std::unordered_map<std::type_index, Ref<Referable>> _modules;
};

}  // namespace minnow
