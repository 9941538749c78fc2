/*
 * Converts between the JSON library's values and the engine's own `Json` tree. `Parse` lets the
 * library read the text, then `Import` copies the result level by level under a depth limit.
 * `ToText` goes the other way, with `Export` as a visitor that calls itself for nested lists and
 * maps. Both a syntax error and too deep a nesting leave `Parse` as an empty result.
 */
#include "engine/storage/Json.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Far beyond anything the game writes, and far short of what would overflow the stack.
constexpr int kMaxJsonDepth = 64;

// Leaves the whole recursion of `Import` at once; `Parse` catches it.
struct TooDeep {};

Json Import(const nlohmann::json& source, int depth) {
    // The root has depth 0, so 65 nested levels pass and a value on the 66th is refused.
    if (depth > kMaxJsonDepth) {
        throw TooDeep{};
    }
    if (source.is_object()) {
        Json::Map map;
        for (const auto& [key, item] : source.items()) {
            map.emplace(key, Import(item, depth + 1));
        }
        return {std::move(map)};
    }
    if (source.is_array()) {
        Json::List list;
        for (const nlohmann::json& item : source) {
            list.push_back(Import(item, depth + 1));
        }
        return {std::move(list)};
    }
    if (source.is_string()) {
        return {source.get<std::string>()};
    }
    if (source.is_boolean()) {
        return {source.get<bool>()};
    }
    if (source.is_number()) {
        // A whole number above the `std::int64_t` range, such as 9223372036854775808, becomes a
        // double, which may round it but does not wrap it to a negative.
        const bool tooBig =
            source.is_number_unsigned() && !std::in_range<std::int64_t>(source.get<std::uint64_t>());
        return source.is_number_float() || tooBig ? Json{source.get<double>()}
                                                  : Json{source.get<std::int64_t>()};
    }
    return {};
}

struct Export {
    nlohmann::json operator()(std::monostate) const { return nullptr; }
    // Takes the bool, number and string kinds; the other overloads win for their exact types.
    nlohmann::json operator()(const auto& scalar) const { return scalar; }

    nlohmann::json operator()(const Json::List& list) const {
        nlohmann::json result = nlohmann::json::array();
        for (const Json& item : list) {
            result.push_back(std::visit(*this, item.value));
        }
        return result;
    }

    nlohmann::json operator()(const Json::Map& map) const {
        nlohmann::json result = nlohmann::json::object();
        for (const auto& [key, item] : map) {
            result[key] = std::visit(*this, item.value);
        }
        return result;
    }
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    // The parser would take a zero byte for the end of the text.
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    try {
        return Import(nlohmann::json::parse(text), 0);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    } catch (TooDeep) {
        return std::nullopt;
    }
}

std::string Json::ToText() const {
    // Bytes that are not valid UTF-8 are written as the replacement character, where the default
    // handler would throw.
    return std::visit(Export{}, value).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

const Json* Json::Find(std::string_view key) const {
    const Map* map = As<Map>();
    if (!map) {
        return nullptr;
    }
    const auto entry = map->find(key);
    return entry == map->end() ? nullptr : &entry->second;
}

}  // namespace engine
