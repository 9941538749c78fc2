/*
 * Draws a character on its first request, stores its distance field in the atlas and remembers
 * blanks too, as glyphs without a texture.
 */
#include "platform/ui/GlyphAtlas.h"

#include "platform/ui/DistanceField.h"

namespace engine {

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (!isNew) {
        return entry->second;
    }
    const Font::Ink ink = _font.Draw(character);
    if (!ink.coverage.bytes.empty()) {
        const Bitmap field = DistanceField(ink.coverage, kReachPixels, kDepthPixels);
        const Vector2 size = field.size * 2;
        // Ink 140 high with its top left at (10, 140) gets a field 212 high, whose bottom left is
        // (-26, -36).
        const Vector2 corner = Vector2(ink.topLeft) + Vector2(-kReachPixels, kReachPixels - size.y);
        constexpr float kPixel = 1.0f / Font::kPixelsPerEm;
        entry->second = {_atlas.Add(field), {corner * kPixel, size * kPixel}};
    }
    return entry->second;
}

}  // namespace engine
