#pragma once

#include <unordered_map>

#include "platform/ui/Atlas.h"
#include "platform/ui/Font.h"

namespace engine {

/// Keeps each character as a distance field, from which it is drawn at any size and with any outline.
class GlyphAtlas {
public:
    static constexpr int kReachPixels = 36;
    static constexpr int kDepthPixels = 16;
    /// Ems outside the ink at which the field is 0, and ems from there to where it is 1.
    static constexpr float kReach = float{kReachPixels} / Font::kPixelsPerEm;
    static constexpr float kRange = float{kReachPixels + kDepthPixels} / Font::kPixelsPerEm;

    struct Glyph {
        Atlas::Cell cell;  // no texture for a blank
        Rect box;          // of the field, in ems from the pen
    };

    explicit GlyphAtlas(Font& font) : _font(font) {}

    const Glyph& Find(char32_t character);

private:
    Font& _font;
    Atlas _atlas{Atlas::Format::Grey};
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
