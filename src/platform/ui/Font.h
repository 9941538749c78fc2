#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/host/Typesetter.h"
#include "platform/ui/Bitmap.h"

namespace engine {

/// The game's font, in the resource folder: the renderer draws with it, and a host without one still lays
/// texts out by it.
inline constexpr const char* kGameFontFile = "fonts/LeagueSpartan-ExtraBold.otf";

/// The game's one font: measures characters and draws them, large and unhinted.
class Font final : public Typesetter {
public:
    static constexpr int kPixelsPerEm = 192;

    /// The ink of one character, one byte of coverage a pixel.
    struct Ink {
        Bitmap coverage;
        Vector2Int topLeft;  // pixels right of the pen and above the baseline
    };

    /// Throws, naming the file, when it is missing or no font.
    explicit Font(const std::filesystem::path& file);
    ~Font() override;

    float Advance(char32_t character, char32_t next) override;
    float capHeight() const override { return _capHeight; }
    Ink Draw(char32_t character) const;

private:
    struct Face;

    int Width(std::u16string_view text) const;

    std::unique_ptr<Face> _face;
    float _capHeight = 0;
    std::unordered_map<std::uint64_t, float> _advances;  // by pair of characters
};

}  // namespace engine
