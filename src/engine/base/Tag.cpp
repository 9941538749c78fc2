/*
 * Packs a thing's slot and generation, or a counter with the top bit set, into one 64-bit value.
 * Texts share one map for the whole process, so equal texts get equal tags.
 */
#include "engine/base/Tag.h"

#include <map>

namespace engine {
namespace {

// Slots must stay below 2^31, or a thing's tag would read as one of these.
constexpr std::uint64_t kNotAThing = std::uint64_t{1} << 63;

std::map<std::string, Tag, std::less<>>& Texts() {
    static std::map<std::string, Tag, std::less<>> texts;
    return texts;
}

}  // namespace

Tag::Tag(std::string_view text) {
    auto known = Texts().find(text);
    if (known == Texts().end()) {
        known = Texts().emplace(text, Fresh()).first;
    }
    *this = known->second;
}

Tag Tag::Fresh() {
    static std::uint64_t count = 0;
    Tag tag;
    tag._value = kNotAThing | ++count;
    return tag;
}

std::string Tag::ToString() const {
    if (const Referable* named = thing()) {
        return named->location();
    }
    // The map is keyed by text, so finding one by its tag takes a full scan.
    for (const auto& [text, tag] : Texts()) {
        if (tag == *this) {
            return text;
        }
    }
    return _value & kNotAThing ? "(unnamed)" : "(gone)";
}

Referable* Tag::thing() const {
    if (_value & kNotAThing) {
        return nullptr;
    }
    return Identity{static_cast<std::uint32_t>(_value >> 32), static_cast<std::uint32_t>(_value)}.target();
}

}  // namespace engine
