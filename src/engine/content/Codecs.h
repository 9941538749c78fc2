/*
 * Chooses at compile time how a field of a given type is read from content and copied into a
 * clone. Coding holds the rules, with specialisations for references, containers, optionals and
 * shared values that recurse into the types they hold. MakeCodec wraps them in plain functions
 * over void pointers, and kCodec keeps one such table for each type, which Field points to.
 */
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/content/ClassInfo.h"
#include "engine/content/EnumNames.h"
#include "engine/content/Reader.h"
#include "engine/content/Remap.h"

// How each kind of field is read from content and cloned.
namespace engine {

class DataObject;

// Declared only, so that the codings below can reach the table of a struct.
template <class T>
const ClassInfo& ClassOf();

template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
concept ReadsItself = requires(T value, const Reader& reader) {
    value.Read(reader);
};

/// A value whose copy in a cloned tree is not the same as the original: `T Cloned() const`.
template <class T>
concept ClonesItself = requires(const T value) {
    { value.Cloned() } -> std::same_as<T>;
};

void ReadColor(const Reader& reader, Color& color);

// The order of the cases matters. A type with both Read and Describe reads itself, yet is copied
// through its table, so only its Data fields reach the clone.
template <class T>
struct Coding {
    static void Read(const Reader& reader, T& value) {
        if constexpr (ReadsItself<T>) {
            value.Read(reader);
        } else if constexpr (Described<T>) {
            reader.ReadFields(ClassOf<T>(), &value);
        } else if constexpr (std::is_enum_v<T>) {
            // The names are built once for each enum type. When no name matches, the value keeps
            // what it had.
            static const auto table = NamesOf(T{});
            if (std::size_t index = 0; reader.ReadChoice(table.names, index)) {
                value = static_cast<T>(table.values[index]);
            }
        } else if constexpr (std::same_as<T, Color>) {
            ReadColor(reader, value);
        } else if constexpr (requires { T::length(); }) {
            // The components are read as one run of numbers that starts at x, so a Vector3 takes
            // three.
            reader.Read(std::span(&value.x, T::length()));
        } else {
            reader.Read(value);
        }
    }

    static void Copy(const T& from, T& to, const Remap& remap) {
        if constexpr (Described<T>) {
            ClassOf<T>().CopyData(&from, &to, remap);
        } else if constexpr (ClonesItself<T>) {
            to = from.Cloned();
        } else {
            to = from;
        }
    }
};

/// Reads any value that a field can hold, for a type that reads itself out of others.
template <class T>
void ReadValue(const Reader& reader, T& value) {
    Coding<T>::Read(reader, value);
}

template <class T>
struct Coding<Ref<T>> {
    static void Read(const Reader& reader, Ref<T>& ref) {
        // A cast from void adjusts nothing, so the pointer must already be to the T part of the
        // target.
        ref = static_cast<T*>(reader.ReadReference(QueryFor<T>(), std::is_base_of_v<DataObject, T>));
    }
    static void ReadAbsent(const Reader& parent, const char* key) { parent.MissReference(key, typeid(T)); }
    // The remap decides what the clone refers to, so that a reference within the copied tree need
    // not lead back to the original.
    static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) { to = remap(from); }
};

template <class T>
struct Coding<std::vector<T>> {
    static void Read(const Reader& reader, std::vector<T>& items) {
        // Replaces the default items instead of adding to them. The full size is set before any
        // item is read, so the address of an item holds while the others are filled.
        items = std::vector<T>(reader.ExpectList() ? reader.size() : 0);
        for (std::size_t i = 0; i < items.size(); ++i) {
            ReadValue(reader[i], items[i]);
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            Coding<T>::Copy(from[i], to[i], remap);
        }
    }
};

template <class T, class Less>
struct Coding<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(const Reader& reader, Map& entries) {
        // Default entries go too, so the map holds just what content lists.
        entries.clear();
        for (std::size_t i = 0, count = reader.ExpectMap() ? reader.size() : 0; i < count; ++i) {
            ReadValue(reader[i], entries[reader.key(i)]);
        }
    }
    static void Copy(const Map& from, Map& to, const Remap& remap) {
        to.clear();
        for (const auto& [key, value] : from) {
            Coding<T>::Copy(value, to[key], remap);
        }
    }
};

template <class T>
struct Coding<std::optional<T>> {
    static void Read(const Reader& reader, std::optional<T>& value) {
        value.reset();
        // An explicit null in content gives an empty optional, even when the field had a default
        // value.
        if (!reader.isNull()) {
            ReadValue(reader, value.emplace());
        }
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
        to.reset();
        if (from) {
            Coding<T>::Copy(*from, to.emplace(), remap);
        }
    }
};

/// Read once and shared by every clone, so it must hold no reference into the tree.
template <class T>
struct Coding<std::shared_ptr<T>> {
    static void Read(const Reader& reader, std::shared_ptr<T>& shared) {
        // T may be const, so the value is filled as a mutable one and shared only afterwards.
        // Anyone who holds the earlier value keeps it unchanged.
        auto value = std::make_shared<std::remove_const_t<T>>();
        ReadValue(reader, *value);
        shared = std::move(value);
    }
    static void ReadAbsent(const Reader& parent, const char* key) { parent.MissReference(key, typeid(T)); }
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const Remap&) { to = from; }
};

// Lambdas without captures become plain function pointers, so the whole table is a constant. An
// entry that makes no sense for T stays null, and users of the codec have to check for that.
template <class T>
consteval Codec MakeCodec() {
    Codec codec;
    codec.read = [](const Reader& reader, void* value) { Coding<T>::Read(reader, *static_cast<T*>(value)); };
    codec.copy = [](const void* from, void* to, const Remap& remap) {
        Coding<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
    };
    // Only references and shared values define ReadAbsent. A described struct reports its missing
    // fields through its table instead, unless it reads itself and so bypasses that table.
    if constexpr (requires { &Coding<T>::ReadAbsent; }) {
        codec.readAbsent = [](const Reader& parent, const char* key, void*) {
            Coding<T>::ReadAbsent(parent, key);
        };
    } else if constexpr (Described<T> && !ReadsItself<T>) {
        codec.readAbsent = [](const Reader& parent, const char* key, void* value) {
            parent.MissFields(key, ClassOf<T>(), value);
        };
    }
    if constexpr (std::is_arithmetic_v<T>) {
        codec.number = [](const void* value) { return static_cast<double>(*static_cast<const T*>(value)); };
    }
    // Covers texts, lists and maps, and also a class such as Curve that offers empty() itself.
    if constexpr (requires(const T value) { value.empty(); }) {
        codec.empty = [](const void* value) { return static_cast<const T*>(value)->empty(); };
    }
    return codec;
}

// Being inline, it has the same address everywhere, which Field::NamesScene relies on to recognise
// a text.
template <class T>
inline constexpr Codec kCodec = MakeCodec<T>();

}  // namespace engine
