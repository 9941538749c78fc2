#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

struct Picture;

/// A vector drawing, which the painter rasterises at the size it has on screen.
struct Artwork {
    std::string name;  // its file: unique, and shown in errors
    std::string svg;
    Vector2 size;  // as drawn by the artist, in canvas units
};

/// The rounded part of the screen outside which a quad is cut away.
struct UiClip {
    Rect area;  // pixels
    float radius = 0;
};

/// One rounded rectangle of the interface, and what fills it.
struct UiQuad {
    struct Solid {};
    struct Drawing {
        const Artwork* artwork;
        Rect part{{0, 0}, {1, 1}};  // in shares of the whole, from its bottom left
        Vector2 wholeSize;          // how large all of it would be, in the units of `rect`
    };
    struct Model {
        std::shared_ptr<const Picture> picture;
    };
    /// For a glyph, `rect` is its em square, standing on the baseline at the pen. Face and outline are drawn
    /// as one, so that a fading label keeps its colours: no outline shows through a half-clear face.
    struct Glyph {
        char32_t character;
        float spread = 0;   // ems added all round the face, as boldness
        float outline = 0;  // ems of outline around the face
        Color outlineColor = kClear;
        float drop = 0;  // ems below, where the outline is repeated
    };
    /// A band of light across the quad, brightest where `dot(slope, (x, y, 1))` is 0 and gone at -1 and 1.
    struct Shine {
        Vector3 slope;
        float strength = 0;
    };

    glm::mat3 toScreen{1};  // (x, y, 1) to homogeneous pixels, from the screen's bottom left
    Rect rect;
    std::variant<Solid, Drawing, Model, Glyph> fill;
    Color top;  // multiplies the fill, shading into `bottom`
    Color bottom;
    Color wash = kClear;  // replaces the fill's colour by the share of its alpha
    Shine shine;
    float radius = 0;
    float stroke = 0;          // above 0, only a rim this wide is drawn
    float softness = 0;        // how far the edge fades, to either side
    std::optional<Rect> crop;  // the part that is shown, in the units of `rect`
    float sweep = 1;           // the share of a turn that is shown, clockwise from the top
    std::optional<UiClip> clip;
};

/// The interface of one frame, back to front. What it points at outlives the frame.
struct UiDrawList {
    std::vector<UiQuad> quads;
};

}  // namespace engine
