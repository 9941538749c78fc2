#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

namespace engine {

/// A class's name as the source spells it, with its namespace.
std::string FullTypeName(const std::type_info& type);
/// The same without namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

std::size_t NextTypeNumber();

/// A small number that stands for `T` in this process, for tables indexed by type.
template <class T>
std::size_t TypeNumber() {
    static const std::size_t number = NextTypeNumber();
    return number;
}

}  // namespace engine
