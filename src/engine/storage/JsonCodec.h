/*
 * Maps typed values to `Json` and back, with a specialization picked by the type; a type that
 * matches none is treated as a record and must have `SavedFields`. Records, vectors and pairs call
 * the codec of their parts, so conversions nest to any shape. A part that does not fit makes the
 * `Read` of the whole give nothing, and a number that is not finite makes `Write` throw from any
 * level.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/storage/Json.h"

namespace engine {

/// Turns a `T` into JSON and back; `Read` gives nothing for JSON of another shape. A record takes part by
/// naming its members:
///
///     static void SavedFields(auto& self, auto&& field) {
///         field("id", self.id);
///         field("wins", self.wins);
///     }
template <class T>
struct JsonCodec {
    static Json Write(const T& record) {
        Json::Map map;
        // `SavedFields` serves both directions: here `self` is const and each member is copied
        // out, while `Read` passes a record to be filled.
        T::SavedFields(record, [&]<class Member>(const char* key, const Member& member) {
            map.emplace(key, JsonCodec<Member>::Write(member));
        });
        return {std::move(map)};
    }

    /// A member that the JSON lacks keeps its default, so a record can grow between versions.
    static std::optional<T> Read(const Json& json) {
        T record{};
        // For JSON that is no map, `Find` returns null for each key, so the walk changes nothing
        // and the record is dropped at the end.
        bool fits = json.As<Json::Map>() != nullptr;
        T::SavedFields(record, [&]<class Member>(const char* key, Member& member) {
            if (const Json* item = json.Find(key)) {
                std::optional<Member> value = JsonCodec<Member>::Read(*item);
                // The callback cannot stop the walk, so one failure is remembered while the
                // remaining members are still visited.
                fits = fits && value.has_value();
                member = std::move(value).value_or(member);
            }
        });
        return fits ? std::optional(std::move(record)) : std::nullopt;
    }
};

template <class T>
requires std::same_as<T, bool> || std::same_as<T, std::string>
struct JsonCodec<T> {
    static Json Write(const T& value) { return {value}; }
    static std::optional<T> Read(const Json& json) {
        // The kind must match exactly: a 1 is not read as true.
        const T* value = json.As<T>();
        return value ? std::optional(*value) : std::nullopt;
    }
};

template <std::signed_integral T>
struct JsonCodec<T> {
    static Json Write(T value) { return {std::int64_t{value}}; }
    static std::optional<T> Read(const Json& json) {
        const auto* value = json.As<std::int64_t>();
        // A number outside the range of `T` is refused, not cut: 300 gives nothing for an 8-bit
        // integer. So does 3.0, which is parsed as a double.
        return value && std::in_range<T>(*value) ? std::optional(static_cast<T>(*value)) : std::nullopt;
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static Json Write(T value) {
        // JSON has no form for infinity or NaN; the library would write null, which could not be
        // read back as a number.
        if (!std::isfinite(value)) {
            throw std::invalid_argument("Only a finite number can be saved");
        }
        return {double{value}};
    }

    static std::optional<T> Read(const Json& json) {
        // A number written without a fraction, such as 2, is parsed as an integer but is still a
        // valid value here.
        if (const auto* whole = json.As<std::int64_t>()) {
            return static_cast<T>(*whole);
        }
        const auto* value = json.As<double>();
        // For a float, 1e39 is refused, as the cast of a value beyond the largest float is
        // undefined.
        const bool fits = value && std::abs(*value) <= std::numeric_limits<T>::max();
        return fits ? std::optional(static_cast<T>(*value)) : std::nullopt;
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& items) {
        Json::List list;
        for (const T& item : items) {
            list.push_back(JsonCodec<T>::Write(item));
        }
        return {std::move(list)};
    }

    static std::optional<std::vector<T>> Read(const Json& json) {
        const auto* list = json.As<Json::List>();
        if (!list) {
            return std::nullopt;
        }
        std::vector<T> items;
        for (const Json& entry : *list) {
            // Unlike a record's missing member, a bad entry has no default to keep, so it fails
            // the whole list.
            std::optional<T> item = JsonCodec<T>::Read(entry);
            if (!item) {
                return std::nullopt;
            }
            items.push_back(std::move(*item));
        }
        return items;
    }
};

template <class First, class Second>
struct JsonCodec<std::pair<First, Second>> {
    static Json Write(const std::pair<First, Second>& pair) {
        return {Json::List{JsonCodec<First>::Write(pair.first), JsonCodec<Second>::Write(pair.second)}};
    }

    static std::optional<std::pair<First, Second>> Read(const Json& json) {
        const auto* list = json.As<Json::List>();
        // A pair is a list of exactly two entries, such as [3, "a"], which also makes `front` and
        // `back` below valid.
        if (!list || list->size() != 2) {
            return std::nullopt;
        }
        std::optional<First> first = JsonCodec<First>::Read(list->front());
        std::optional<Second> second = JsonCodec<Second>::Read(list->back());
        return first && second ? std::optional(std::pair(*first, *second)) : std::nullopt;
    }
};

}  // namespace engine
