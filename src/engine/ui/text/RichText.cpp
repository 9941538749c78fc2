/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their full style.
 * ParseRichText walks the text once: at an opening bracket it offers the tag to OpenTags, and
 * whatever is refused is read as ordinary characters. OpenTags keeps one stack for each kind of
 * style, so tags of different kinds may close in any order. Malformed bytes and tags never stop
 * the parse.
 */
#include "engine/ui/text/RichText.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kUnreadable = U'\uFFFD';

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two to four for longer
    // ones. A stray continuation byte has one and ends up unreadable.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // Keeps the payload bits of the lead byte: for C3 A9, C3 leaves 3, and 3 << 6 | 0x29 is E9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks the sequence is left in the text, so it is still read as a
        // character of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kUnreadable;
        }
        character = character << 6 | (text.front() & 0x3F);
    }
    return length >= 2 && length <= 4 ? character : kUnreadable;
}

template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The number must fill the whole text, so "40px" is refused.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<float> ParseScale(std::string_view size, float labelSize) {
    const bool isShare = size.ends_with('%');
    const auto number = ParseNumber<float>(size.substr(0, size.size() - isShare));
    if (!number || !std::isfinite(*number) || *number <= 0) {
        return std::nullopt;
    }
    // For a label of 36, "50%" and "18" both give 0.5.
    return *number / (isShare ? 100 : labelSize);
}

std::optional<Color> ParseColor(std::string_view hex) {
    const auto number = ParseNumber<std::uint32_t>(hex, 16);
    if (number && hex.size() == 8) {
        // The last two digits are the opacity: FF000080 splits into FF0000 and 128 / 255, about a
        // half.
        return Color::Hex(*number >> 8, static_cast<float>(*number & 255) / 255);
    }
    return number && hex.size() == 6 ? std::optional(Color::Hex(*number)) : std::nullopt;
}

/// The tags that are open, innermost last.
class OpenTags {
public:
    explicit OpenTags(float labelSize) : _labelSize(labelSize) {}

    /// False when it is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("size=")) {
            return Open(_scales, ParseScale(tag.substr(5), _labelSize));
        }
        if (tag.starts_with("color=#")) {
            return Open(_colors, ParseColor(tag.substr(7)));
        }
        return (tag == "b" && Open(_bolds, std::optional(true))) || (tag == "/b" && Close(_bolds)) ||
               (tag == "/size" && Close(_scales)) || (tag == "/color" && Close(_colors));
    }

    StyledCharacter Style(char32_t character) const {
        // The innermost size replaces the outer ones and is not multiplied with them, so 50%
        // within 50% is still 0.5.
        return {character, _scales.empty() ? 1 : _scales.back(),
                _colors.empty() ? std::nullopt : std::optional(_colors.back()), !_bolds.empty()};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& open, std::optional<T> value) {
        if (value) {
            open.push_back(*value);
        }
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        // A closing tag without an open one changes nothing, but still counts as a tag and is not
        // shown.
        if (!open.empty()) {
            open.pop_back();
        }
        return true;
    }

    float _labelSize;
    std::vector<float> _scales;
    std::vector<Color> _colors;
    std::vector<bool> _bolds;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float labelSize) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(labelSize);
    while (!text.empty()) {
        const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (end != std::string_view::npos && tags.Apply(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
        } else {
            // Only one character is taken after a refused tag, so a real tag that follows a stray
            // bracket is still found.
            characters.push_back(tags.Style(TakeCharacter(text)));
        }
    }
    return characters;
}

}  // namespace engine
