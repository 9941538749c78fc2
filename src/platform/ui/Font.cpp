/*
 * Measures and draws characters through SDL_ttf at one large size, and gives lengths in ems by
 * dividing by kPixelsPerEm. The constructor opens the font, turns hinting off and only then draws
 * an H for the cap height. Advance keeps its results by pair, while Draw works afresh at each call
 * and leaves caching to its caller.
 */
#include "platform/ui/Font.h"

#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/gl/SdlSurface.h"

namespace engine {
namespace {

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
    // width.
    const auto* row = static_cast<const std::uint32_t*>(surface.pixels) + y * (surface.pitch / 4);
    return static_cast<std::uint8_t>(row[x] >> surface.format->Ashift);
}

// Width measures 16-bit units, so a character beyond them is measured as the replacement
// character, though Draw still takes it whole.
char16_t BasicPlane(char32_t character) {
    return character <= 0xFFFF ? static_cast<char16_t>(character) : u'\uFFFD';
}

}  // namespace

struct Font::Face {
    Face() { TTF_Init(); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font = nullptr;
};

// The face is a complete member before the font is opened, so a throw below still runs its
// destructor.
Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    _face->font = TTF_OpenFont(file.c_str(), kPixelsPerEm);
    if (!_face->font) {
        throw std::runtime_error(fmt::format("{}: cannot load the font: {}", file.string(), TTF_GetError()));
    }
    TTF_SetFontHinting(_face->font, TTF_HINTING_NONE);
    _capHeight = static_cast<float>(Draw('H').topLeft.y) / kPixelsPerEm;
}

Font::~Font() = default;

float Font::Advance(char32_t character, char32_t next) {
    // The character takes the upper 32 bits of the key and its follower the lower; a follower of 0
    // stands for none and is measured as a space.
    const auto [entry, isNew] = _advances.try_emplace(std::uint64_t{character} << 32 | next);
    if (isNew) {
        // Only a shaped run is kerned, so the advance is what the character adds to one. The leading space
        // keeps ink that overhangs to the left out of the sum.
        const char16_t follower = next ? BasicPlane(next) : u' ';
        const std::u16string with{u' ', BasicPlane(character), follower};
        const std::u16string without{u' ', follower};
        entry->second = static_cast<float>(Width(with) - Width(without)) / kPixelsPerEm;
    }
    return entry->second;
}

int Font::Width(std::u16string_view text) const {
    std::vector<Uint16> units(text.begin(), text.end());
    // SDL_ttf reads up to a zero, which a string view does not promise.
    units.push_back(0);
    int width = 0;
    TTF_SizeUNICODE(_face->font, units.data(), &width, nullptr);
    return width;
}

Font::Ink Font::Draw(char32_t character) const {
    const SdlSurface surface(TTF_RenderGlyph32_Blended(_face->font, character, {255, 255, 255, 255}));
    if (!surface) {
        return {};
    }
    // These start the wrong way round, so a blank gives a negative size, clamped to 0, and the
    // copying loops do not run.
    Vector2Int first{surface->w, surface->h};
    Vector2Int last{-1, -1};
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (AlphaAt(*surface, x, y)) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
        }
    }
    Ink ink;
    ink.coverage.size = glm::max(last - first + 1, 0);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            ink.coverage.bytes.push_back(AlphaAt(*surface, x, y));
        }
    }
    // Trimming lost the place of the pen, so the left and the top of the ink come from the
    // metrics.
    TTF_GlyphMetrics32(_face->font, character, &ink.topLeft.x, nullptr, nullptr, &ink.topLeft.y, nullptr);
    return ink;
}

}  // namespace engine
