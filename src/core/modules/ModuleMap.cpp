/*
 * Keeps modules in a table keyed by exact class, where a look-up never falls back to a base or
 * derived class.
 */
#include "core/modules/ModuleMap.h"

#include <fmt/format.h>

#include "engine/content/ClassInfo.h"

namespace minnow {

void ModuleMap::Add(Referable& module) {
    // `typeid` on the reference gives the module's dynamic class. An entry whose module is gone
    // does not count as taken, so a successor can be added.
    if (const Referable* earlier = Find(typeid(module))) {
        throw std::logic_error(fmt::format("a container takes one {}, but found both {} and {}",
                                           TypeName(typeid(module)), earlier->location(), module.location()));
    }
    Set(typeid(module), module);
}

Referable* ModuleMap::Find(const std::type_info& type) const {
    const auto found = _modules.find(type);
    return found == _modules.end() ? nullptr : found->second.get();
}

bool ModuleMap::TryToBind(const Socket& field) const {
    Referable* module = Find(field.type());
    if (module) {
        field.Assign(module);
    }
    return module != nullptr;
}

}  // namespace minnow
