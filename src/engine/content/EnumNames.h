#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// How content spells the values of an enum. Declare, beside the enum:
///
///     inline EnumNames<Rarity> NamesOf(Rarity) { return {{"Fine", Rarity::Fine}, {"Rare", Rarity::Rare}}; }
template <class Enum>
struct EnumNames {
    EnumNames(std::initializer_list<std::pair<std::string_view, Enum>> rows) {
        for (const auto& [name, value] : rows) {
            names.push_back(name);
            values.push_back(static_cast<int>(value));
        }
    }

    std::vector<std::string_view> names;
    std::vector<int> values;
};

/// The name of a value; empty when it has none.
template <class Enum>
std::string_view NameOf(Enum value) {
    static const auto table = NamesOf(value);
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        if (table.values[i] == static_cast<int>(value)) {
            return table.names[i];
        }
    }
    return {};
}

}  // namespace engine
