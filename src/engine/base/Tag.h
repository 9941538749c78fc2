#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"

namespace engine {

/// Says who did something, so that it can be undone later: the sender of a modifier, the tag of a tween.
/// It is a thing's identity (the same through every base class), a text compared by value, or fresh.
class Tag {
public:
    Tag() = default;
    Tag(const Referable& thing) : Tag(thing.identity()) {}
    template <class T>
    Tag(const T* thing) : Tag(IdentityOf(thing)) {}
    template <class T>
    Tag(const Ref<T>& thing) : Tag(thing.identity()) {}
    Tag(Owner owner) : Tag(owner.identity()) {}
    Tag(std::string_view text);
    Tag(const std::string& text) : Tag(std::string_view(text)) {}
    Tag(const char* text) : Tag(std::string_view(text)) {}

    /// A tag equal to no other.
    static Tag Fresh();

    explicit operator bool() const { return _value != 0; }
    bool operator==(const Tag&) const = default;
    std::size_t hash() const { return _value; }

    /// The thing that this tag names, while it lives and is a `T`.
    template <class T>
    Ref<T> As() const {
        return dynamic_cast<T*>(thing());
    }
    /// For diagnostics: the text, or where the thing is.
    std::string ToString() const;

private:
    explicit Tag(Identity identity) : _value(std::uint64_t{identity.slot} << 32 | identity.generation) {}
    Referable* thing() const;

    std::uint64_t _value = 0;
};

using Sender = Tag;

}  // namespace engine

template <>
struct std::hash<engine::Tag> {
    std::size_t operator()(engine::Tag tag) const { return tag.hash(); }
};
