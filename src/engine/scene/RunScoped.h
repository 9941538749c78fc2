#pragma once

#include <cstddef>

#include "engine/base/TypeName.h"

namespace engine {

namespace detail {
void* RunScopedValue(std::size_t typeNumber, void* (*create)(), void (*destroy)(void*));
}

/// The running world's one `T`, made on first use: a system, or what would otherwise be a static.
/// All are destroyed with the world, after its objects and assets, the newest first.
template <class T>
T& RunScoped() {
    return *static_cast<T*>(detail::RunScopedValue(
        TypeNumber<T>(), []() -> void* { return new T(); },
        [](void* value) { delete static_cast<T*>(value); }));
}

}  // namespace engine
