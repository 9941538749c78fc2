#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A character with the style that the tags before it give.
struct StyledCharacter {
    char32_t character;
    float scale = 1;  // of the label's size
    std::optional<Color> color;
    bool bold = false;
};

/// Reads UTF-8 with the tags `<size=80%>`, `<size=40>`, `<color=#RRGGBB>` (or `#RRGGBBAA`) and `<b>`. Each
/// lasts until its closing tag or the end, and they nest. Anything else in brackets is text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float labelSize);

}  // namespace engine
