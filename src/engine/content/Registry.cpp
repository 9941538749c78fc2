/*
 * Keeps the table of content classes by name, refusing classes that cannot be created, and starts
 * the added systems in the order they were added.
 */
#include "engine/content/Registry.h"

#include <stdexcept>

namespace engine {

const ClassInfo* Registry::Find(std::string_view name) const {
    const auto found = _classes.find(name);
    return found == _classes.end() ? nullptr : found->second;
}

void Registry::StartSystems() const {
    for (const auto start : _systems) {
        start();
    }
}

void Registry::Add(const ClassInfo& info) {
    if (!info.create) {
        throw std::logic_error(info.name + " is neither a component nor a data object");
    }
    // Adding the same class twice does nothing; only a different class under a taken name throws.
    if (_classes.try_emplace(info.name, &info).first->second != &info) {
        throw std::logic_error("two classes are registered as " + info.name);
    }
}

}  // namespace engine
