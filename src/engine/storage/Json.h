#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. It stands between the game and the JSON library, whose header is slow to compile.
struct Json {
    using List = std::vector<Json>;
    using Map = std::map<std::string, Json, std::less<>>;

    /// Nothing unless the whole text is one well-formed value.
    static std::optional<Json> Parse(std::string_view text);
    std::string ToText() const;

    /// Null when the value is of another kind.
    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&value);
    }

    /// Null unless this is a map that holds `key`.
    const Json* Find(std::string_view key) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> value;
};

}  // namespace engine
