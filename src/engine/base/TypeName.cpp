/*
 * Turns type information into readable names and hands out type numbers counted up from 0.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; it returns null on failure, and the raw
    // name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Cuts one scope a turn: "std::vector<engine::Tag>" becomes "vector<engine::Tag>", then
    // "vector<Tag>".
    for (std::size_t scope; (scope = name.find("::")) != std::string::npos;) {
        const std::size_t start = name[scope - 1] == ')' ? name.rfind('(', scope)  // "(anonymous namespace)"
                                                         : name.find_last_of("<, ", scope) + 1;
        name.erase(start, scope + 2 - start);
    }
    return name;
}

std::size_t NextTypeNumber() {
    static std::size_t next = 0;
    return next++;
}

}  // namespace engine
