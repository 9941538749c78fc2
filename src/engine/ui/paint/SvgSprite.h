#pragma once

#include <filesystem>

#include "engine/host/UiDrawList.h"
#include "engine/ui/images/Sprite.h"

namespace engine {

/// A sprite from an SVG file, which stays sharp at any size.
class SvgSprite final : public Sprite {
public:
    /// Throws `ContentError`, naming the file, when it is no whole drawing with a width and a height.
    SvgSprite(const std::string& name, const std::filesystem::path& file);

    Vector2 size() const override { return _artwork.size; }
    void Paint(const Brush& brush, Rect rect) const override;
    void PaintSliced(const Brush& brush, Rect rect, float frame) const override;

private:
    Artwork _artwork;
};

}  // namespace engine
