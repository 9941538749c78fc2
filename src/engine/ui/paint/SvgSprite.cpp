/*
 * Loads an SVG file as text and paints it by adding quads that refer to that artwork. The
 * constructor reads only the root element's size and checks that the drawing is closed, so the
 * paint methods can divide by the size. The quads get the address of the sprite's own artwork, so
 * the sprite has to outlive their use.
 */
#include "engine/ui/paint/SvgSprite.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/content/Assets.h"
#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

/// A number among the attributes of the root element; 0 when it is not there.
float RootAttribute(std::string_view svg, std::string_view name) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    // Cutting at the first closing bracket keeps attributes of inner elements from being found.
    svg = svg.substr(0, svg.find('>'));
    // The leading space keeps "width" from matching within "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    float number = 0;
    if (const std::size_t at = svg.find(opening); at != std::string_view::npos) {
        // Reading stops at the first character that is no part of a number, so "64px" gives 64;
        // unreadable text leaves 0.
        std::from_chars(svg.data() + at + opening.size(), svg.data() + svg.size(), number);
    }
    return std::isfinite(number) ? number : 0;
}

}  // namespace

SvgSprite::SvgSprite(const std::string& name, const std::filesystem::path& file) : Sprite(name) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    _artwork = {name + ".svg", text.str(), {}};
    _artwork.size = {RootAttribute(_artwork.svg, "width"), RootAttribute(_artwork.svg, "height")};
    if (_artwork.size.x <= 0 || _artwork.size.y <= 0 || _artwork.svg.find("</svg>") == std::string::npos) {
        throw ContentError({_artwork.name + ": expected a whole <svg> element with a width and a height"});
    }
}

void SvgSprite::Paint(const Brush& brush, Rect rect) const {
    brush.Add(rect).fill = UiQuad::Drawing{.artwork = &_artwork, .wholeSize = rect.size};
}

void SvgSprite::PaintSliced(const Brush& brush, Rect rect, float frame) const {
    // Cuts are shares of the artwork in `from` and canvas units in `to`. A frame of 20 on artwork
    // 100 wide cuts at 0.2 and 0.8; a target 300 wide gets columns of 20, 260 and 20. In a target
    // only 30 wide the corners shrink to 15 each, so they meet without overlapping.
    const Vector2 inSource = glm::min(frame / _artwork.size, 0.5f);
    const Vector2 inRect = glm::min(rect.size / 2.0f, frame);
    const std::array<Vector2, 4> from{Vector2(0), inSource, 1.0f - inSource, Vector2(1)};
    const std::array<Vector2, 4> to{rect.min(), rect.min() + inRect, rect.max() - inRect, rect.max()};
    const auto slice = [](const std::array<Vector2, 4>& cuts, int column, int row) {
        const Vector2 corner{cuts[column].x, cuts[row].y};
        return Rect{corner, Vector2(cuts[column + 1].x, cuts[row + 1].y) - corner};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            brush.Add(slice(to, column, row)).fill =
                UiQuad::Drawing{&_artwork, slice(from, column, row), _artwork.size};
        }
    }
}

}  // namespace engine
