/*
 * Turns one described part into geometry and stamps it, once or repeatedly, into the loft of its
 * prop. LoftInto picks two tones, then has LoftOne build each copy around its own origin and
 * places it with a matrix. LoftOne makes balls and boxes with the helpers here, gives the rings of
 * lathes and tubes to Loft, and leaves the natural shapes to the functions of SeaLife.
 */
#include "art/props/PropPart.h"

#include "engine/base/PoseMatrix.h"
#include "engine/content/Fields.h"

namespace minnow {
namespace {

void LoftBall(Loft& loft, Tones tones, const MeshVertex& skin, int sides, float spots) {
    // Ten sides give six rows; the least is three, as three sides would otherwise give only one.
    const int rows = std::max(3, sides * 3 / 5);
    loft.Sheet(rows, sides, [&](int row, int column) {
        const float down = Share(row, rows);
        const float around = Share(column, sides);
        MeshVertex vertex = skin;
        // On a ball of radius 1 around the origin, the position is also the normal. `down` runs
        // from 0 at the top pole to 1 at the bottom one.
        vertex.position = vertex.normal =
            Heading(360 * around) * std::sin(kPi * down) + kUp * std::cos(kPi * down);
        // Without spots the tip's colour fades into the base's, which it reaches at the equator,
        // where down * 2 is 1. With spots the skin is plain base and the tip's colour goes into
        // the mark.
        vertex.color = Rgb(spots > 0 ? tones.base : Lerp(tones.tip, tones.base, down * 2));
        if (spots > 0) {
            vertex.mark = Rgb(tones.tip);
            vertex.paint = Paint(
                PaintKind::Spots,
                Vector3(Vector2(vertex.position.x, vertex.position.z) * spots * (0.5f + 0.4f * down), 0.24f));
        }
        return vertex;
    });
}

// Bevelled, so that the outline has normals to follow round the edges.
void LoftBox(Loft& loft, Tones tones, const MeshVertex& skin) {
    constexpr float kFlat = 0.8f;
    // Read with kWidths, row by row: the middle of the bottom, its rim, the lower and upper edges
    // of the sides, the rim of the top and its middle. Zero widths close both ends.
    constexpr std::array kHeights{-1.0f, -1.0f, -kFlat, kFlat, 1.0f, 1.0f};
    constexpr std::array kWidths{0.0f, kFlat, 1.0f, 1.0f, kFlat, 0.0f};
    const std::array<Vector2, 8> corners{{{1, kFlat},
                                          {kFlat, 1},
                                          {-kFlat, 1},
                                          {-1, kFlat},
                                          {-1, -kFlat},
                                          {-kFlat, -1},
                                          {kFlat, -1},
                                          {1, -kFlat}}};
    loft.Sheet(5, 8, [&](int row, int column) {
        // Column 8 wraps to corner 0 and closes the box. Row 2 of column 0 lies at (1, -0.8, 0.8).
        const Vector2 corner = corners[column % 8] * kWidths[row];
        MeshVertex vertex = skin;
        vertex.position = {corner.x, kHeights[row], corner.y};
        vertex.color = Rgb(Lerp(tones.base, tones.tip, 0.5f + 0.5f * kHeights[row]));
        return vertex;
    });
}

}  // namespace

void PropPart::Describe(Fields<PropPart>& fields) {
    fields.Data("shape", &PropPart::shape).Required();
    fields.Data("profile", &PropPart::profile);
    fields.Data("path", &PropPart::path);
    fields.Data("sides", &PropPart::sides).Between(3, 64);
    fields.Data("at", &PropPart::at);
    fields.Data("turn", &PropPart::turn);
    fields.Data("size", &PropPart::size);
    fields.Data("copies", &PropPart::copies).Between(1, 64);
    fields.Data("step", &PropPart::step);
    fields.Data("spin", &PropPart::spin);
    fields.Data("tint", &PropPart::tint);
    fields.Data("color", &PropPart::color);
    fields.Data("tip", &PropPart::tip);
    fields.Data("spots", &PropPart::spots);
    fields.Data("unlit", &PropPart::unlit);
    fields.Data("outline", &PropPart::outline).AtLeast(0);
    fields.Check(
        [](const PropPart& part) { return part.shape != PartShape::Lathe || part.profile.size() > 1; },
        "a lathe needs a profile of two points or more");
    fields.Check([](const PropPart& part) { return part.shape != PartShape::Tube || part.path.size() > 1; },
                 "a tube needs a path of two points or more");
    // A zero would flatten the part when LoftInto scales it.
    fields.Check([](const PropPart& part) { return part.size.x > 0 && part.size.y > 0 && part.size.z > 0; },
                 "a size must be above 0 along every axis");
}

Tones PropPart::ChooseTones(const PropPalette& palette, Color coral) const {
    Tones tones{coral, Lerp(coral, kWhite, 0.45f)};
    // The first match wins: the part's own colour, then rock, then kelp, else the coral. A rock
    // tinted as kelp therefore stays rock-coloured.
    if (color) {
        tones = {*color, Lerp(*color, kWhite, 0.15f)};
    } else if (tint == PartTint::Rock || shape == PartShape::Rock) {
        tones = {palette.rock, palette.moss};
    } else if (tint == PartTint::Kelp || shape == PartShape::Kelp) {
        tones = {palette.kelp, palette.kelpTip};
    }
    // An explicit tip replaces the second tone whichever branch chose it.
    return {tones.base, tip.value_or(tones.tip)};
}

Loft PropPart::LoftOne(Tones tones, RandomStream& random) const {
    MeshVertex skin = Skin(kWhite, unlit ? PaintKind::Unlit : PaintKind::Plain);
    skin.outline = outline;
    std::vector<Vector4> points = path;
    for (const Vector2& point : profile) {
        // A lathe's point is radius and height, while a ring wants a centre and a radius: {0.5, 2}
        // becomes a ring of radius 0.5 around (0, 2, 0).
        points.emplace_back(0, point.y, 0, point.x);
    }
    std::vector<Ring> rings;
    for (const Vector4& point : points) {
        // The rings made so far number the next one, so three points get 0, 0.5 and 1 of the way
        // from base to tip.
        const float along = Share(static_cast<int>(rings.size()), static_cast<int>(points.size()) - 1);
        rings.push_back({Vector3(point), point.w, Lerp(tones.base, tones.tip, along)});
    }

    Loft loft;
    switch (shape) {
        case PartShape::Ball: LoftBall(loft, tones, skin, sides, spots); break;
        case PartShape::Box: LoftBox(loft, tones, skin); break;
        case PartShape::Lathe: loft.Lathe(rings, kUp, sides, skin); break;
        case PartShape::Tube: loft.Tube(rings, sides, skin); break;
        // The shapes from here on take only the tones, and make their own skins, so `sides`,
        // `spots`, `unlit` and `outline` do not reach them.
        case PartShape::Rock: LoftRock(loft, tones, random); break;
        case PartShape::Coral: LoftCoral(loft, tones, random); break;
        case PartShape::Sponge: LoftSponge(loft, tones, random); break;
        case PartShape::Kelp: LoftKelp(loft, tones, random); break;
        case PartShape::Starfish: LoftStarfish(loft, tones); break;
        case PartShape::Scallop: LoftScallop(loft, tones); break;
    }
    return loft;
}

void PropPart::LoftInto(Loft& loft, const PropPalette& palette, Color coral, RandomStream& random) const {
    const Tones tones = ChooseTones(palette, coral);
    for (int i = 0; i < copies; ++i) {
        const auto copy = static_cast<float>(i);
        // Each copy is lofted anew, so random shapes differ from copy to copy. The right-hand
        // matrix sizes, turns and shifts the copy; the left one then swings it round the prop's
        // axis. Six copies at {2, 0, 0} with a spin of 60 and no step make a ring of radius 2; a
        // step along y would make it a spiral.
        loft.Stamp(LoftOne(tones, random), PoseMatrix({}, Euler({0, spin * copy, 0})) *
                                               PoseMatrix(at + step * copy, Euler(turn), size));
    }
}

}  // namespace minnow
