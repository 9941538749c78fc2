#pragma once

#include <map>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/scene/RunScoped.h"

namespace engine {

/// The component and data classes that content may name, and the systems that every run starts with.
class Registry {
public:
    /// Each class goes by its own name, without its namespace.
    template <class... Classes>
    void Add() {
        static_assert((std::is_default_constructible_v<Classes> && ...), "content cannot make this class");
        (Add(ClassOf<Classes>()), ...);
    }

    /// A `RunScoped` system that must not wait for its first use, because it listens to the host.
    template <class System>
    void AddSystem() {
        _systems.push_back([] { RunScoped<System>(); });
    }

    const ClassInfo* Find(std::string_view name) const;
    void StartSystems() const;

private:
    void Add(const ClassInfo& info);

    std::map<std::string, const ClassInfo*, std::less<>> _classes;
    std::vector<void (*)()> _systems;
};

}  // namespace engine
