#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// What decal.frag paints on a decal, and what it reads from the decal's `shape` and `dashes`.
enum class DecalKind {
    Shadow,
    Zone,  // a disc that fills from its centre: progress, edge width (share of the radius)
    Lane,  // a lane that fills along its length: progress, edge width, length / width
    Bubble,
    Glow,
    Disc,  // inner radius (share of the outer), start angle, sweep (radians)
    Line,  // length / width, round caps (0 or 1)
    Flat,
    Ribbon,  // soft along both sides
    Dot,
    Sparkle,
    Burst,
    Ring,
};

/// A see-through quad in the world: a shadow, a telegraph, a particle, a piece of a trail.
struct Decal {
    DecalKind kind = DecalKind::Flat;
    std::array<Vector3, 4> corners;  // bottom left, top left, top right, bottom right
    std::array<Color, 4> colors;     // of each corner
    Color innerColor;  // a disc at its inner edge; of a zone or a lane, only its alpha: that of the whole
    Vector3 shape;
    Vector3 dashes;  // how many (0 for a solid stroke), share of each that is gap, offset in dashes

    /// A decal of one colour that reaches `right` and `up` from its centre, and as far the other way.
    static Decal Around(DecalKind kind, Vector3 center, Vector3 right, Vector3 up, Color color) {
        return {kind,
                {center - right - up, center - right + up, center + right + up, center + right - up},
                {color, color, color, color},
                color};
    }
};

}  // namespace engine
