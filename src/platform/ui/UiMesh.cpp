/*
 * Collects quads as vertices, indices and runs, in the order in which they are added. AddShape and
 * AddGlyph work out what the corners of a quad share, then call Use to choose the run, and then
 * AddCorners, directly or through AddSweep, which counts its indices into the last run. Sizes are
 * turned into pixels on the way, so that edges come out equally sharp at any zoom.
 */
#include "platform/ui/UiMesh.h"

namespace engine {
namespace {

// The kinds of fill that the shader tells apart.
constexpr float kSolid = 0;
constexpr float kTextured = 1;
constexpr float kGlyph = 2;

// Stands in for a missing limit: a clip, a stroke or an edge this far away has no effect on a
// screen smaller than it.
constexpr float kEndless = 1e4f;                // pixels
constexpr float kSmallestBackdrop = 250 * 250;  // square pixels

// Goes round from the bottom left by way of the bottom right, so corners 0 and 2 are opposite, as
// AddCorners needs.
std::array<Vector2, 4> CornersOf(Rect area) {
    return {area.min(), {area.max().x, area.min().y}, area.max(), {area.min().x, area.max().y}};
}

Color Premultiplied(Color color) {
    return (color * color.a).WithAlpha(color.a);
}

bool IsPlain(const UiQuad& quad) {
    return quad.radius == 0 && quad.stroke == 0 && quad.softness == 0 && quad.wash.a == 0 &&
           quad.shine.strength == 0 && !quad.clip;
}

// Fills the fourth components, which AddCorners keeps when it writes the other three.
UiMesh::Vertex SharedPart(const UiQuad& quad, float kind) {
    const UiClip clip = quad.clip.value_or(UiClip{{Vector2(-kEndless), Vector2(2 * kEndless)}});
    UiMesh::Vertex vertex;
    vertex.position.w = kind;
    vertex.edge.w = clip.radius;
    vertex.texture.w = quad.shine.strength;
    vertex.clip = {clip.area.center(), clip.area.size / 2.0f};
    vertex.wash = quad.wash;
    return vertex;
}

}  // namespace

Vector2 UiMesh::PixelsPerUnit(const UiQuad& quad) {
    const Vector3 center = quad.toScreen * Vector3(quad.rect.center(), 1);
    const auto along = [&](Vector3 axis) {
        // The slope of the perspective division at the centre: with the centre at (200, 100, 2),
        // an axis of (4, 0, 0) covers 2 pixels a unit.
        return glm::length(Vector2(axis) - Vector2(center) * axis.z / center.z) / center.z;
    };
    // Callers divide by this, so a quad seen edge-on must not give 0.
    return glm::max(Vector2(along(quad.toScreen[0]), along(quad.toScreen[1])), 1e-4f);
}

void UiMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void UiMesh::AddShape(const UiQuad& quad, const Atlas::Cell& cell) {
    Source source{quad, cell, quad.rect, PixelsPerUnit(quad),
                  SharedPart(quad, cell.texture ? kTextured : kSolid)};
    const Vector2 half = quad.rect.size * source.pixelsPerUnit / 2.0f;
    const float zoom = std::min(source.pixelsPerUnit.x, source.pixelsPerUnit.y);
    // Half a pixel at least, to smooth the edge: a softness of 4 at zoom 2 fades over 8 pixels to
    // either side, a softness of 0 over 0.5.
    const float fade = std::max(0.5f, quad.softness * zoom);
    // A drawing has soft edges of its own, and its slices must meet without a seam.
    const bool hasEdge = !cell.texture || quad.radius > 0;
    source.shared.shape = {0, 0, hasEdge ? half : Vector2(kEndless)};
    // A radius beyond half the shorter side would make the corners overlap.
    source.shared.edge.x = std::min({quad.radius * zoom, half.x, half.y});
    source.shared.edge.y = quad.stroke > 0 ? quad.stroke * zoom : kEndless;
    source.shared.edge.z = 0.5f / fade;

    const bool isBackdrop = IsPlain(quad) && 4 * half.x * half.y >= kSmallestBackdrop;
    // A fading edge needs room outside the rectangle. Textured shapes and backdrops keep to it.
    Rect area = cell.texture || isBackdrop ? quad.rect : quad.rect.Grown(fade / source.pixelsPerUnit);
    // Cropping changes only the area drawn: the shape is still measured from the whole rectangle,
    // so its corners stay in place.
    area = quad.crop ? area.Overlap(*quad.crop) : area;
    if (area.size.x <= 0 || area.size.y <= 0) {
        return;
    }
    Use(&Run::colorTexture, cell.texture, isBackdrop);
    if (quad.sweep < 1) {
        AddSweep(source, area);
    } else {
        AddCorners(source, CornersOf(area));
    }
}

void UiMesh::AddGlyph(const UiQuad& quad, const GlyphAtlas::Glyph& glyph, const UiQuad::Glyph& shape) {
    const float em = quad.rect.size.y;
    const Rect box{quad.rect.position + glyph.box.position * em, glyph.box.size * em};
    Source source{quad, glyph.cell, box, PixelsPerUnit(quad), SharedPart(quad, kGlyph)};
    // The mean of both axes: an em of 24 units at 2 pixels a unit makes a pixel 1/48 em, and the
    // field then rises from 0 to 1 over 13 pixels.
    const float pixel = 2 / (em * (source.pixelsPerUnit.x + source.pixelsPerUnit.y));  // in ems
    // How far inside the field's box a spread face still reaches nothing, and the field's value at its edge.
    const auto roomFor = [&](float spread) { return std::max(0.0f, GlyphAtlas::kReach - spread - pixel); };
    // Without a spread this is 36 / 52 of the range. A spread too wide for the field stops one
    // pixel short of its end, so the edge can still fade.
    const auto edgeOf = [&](float spread) { return (roomFor(spread) + pixel) / GlyphAtlas::kRange; };
    const float outer = shape.spread + shape.outline;
    source.shared.edge.x = edgeOf(shape.spread);
    source.shared.edge.z = GlyphAtlas::kRange / pixel;
    source.shared.outline = Premultiplied(shape.outlineColor);
    // The lower copy of the outline reads the field this far up, and the field is read only inside its cell.
    const Rect cell = glyph.cell.area;
    source.shared.glyph = {edgeOf(outer), cell.size.y * shape.drop * em / box.size.y, cell.min().y,
                           cell.max().y};
    // Cuts off the margin that the outline does not reach, so that fewer empty pixels are blended.
    // The drop then adds room below.
    Rect area = box.Grown(Vector2(-roomFor(outer) * em));
    area.position.y -= shape.drop * em;
    area.size.y += shape.drop * em;
    Use(&Run::glyphTexture, glyph.cell.texture, false);
    AddCorners(source, CornersOf(area));
}

void UiMesh::Use(unsigned Run::*slot, unsigned texture, bool isBackdrop) {
    // Only the last run may grow, since quads blend in order. Colours and glyphs have a slot each,
    // so text and sprites can share a run, and a solid, with texture 0, fits either way.
    if (_runs.empty() || _runs.back().isBackdrop != isBackdrop ||
        (texture && _runs.back().*slot && _runs.back().*slot != texture)) {
        _runs.push_back({isBackdrop});
    }
    if (texture) {
        _runs.back().*slot = texture;
    }
}

void UiMesh::AddSweep(const Source& source, Rect area) {
    // Turns go clockwise from the top. Dividing by the larger component moves the direction from a
    // circle to a square, so a turn of 0.125 lands exactly on the top right corner.
    const auto onRim = [&](float turn) {
        const Vector2 direction{std::sin(2 * kPi * turn), std::cos(2 * kPi * turn)};
        return area.center() +
               direction / std::max(std::abs(direction.x), std::abs(direction.y)) * area.size / 2.0f;
    };
    const auto upTo = [&](float turn) { return onRim(std::min(turn, source.quad.sweep)); };
    for (int quarter = 0; quarter < 4; ++quarter) {
        if (const float from = static_cast<float>(quarter) / 4; from < source.quad.sweep) {
            // A sweep of 0.3 draws the first quarter whole; the second runs from 0.25 to 0.3,
            // where its last two corners coincide and one triangle is empty.
            AddCorners(source, {area.center(), onRim(from), upTo(from + 0.125f), upTo(from + 0.25f)});
        }
    }
}

void UiMesh::AddCorners(const Source& source, const Corners& corners) {
    const UiQuad& quad = source.quad;
    // The indices count from the vertices already present, so they must be added before the new
    // vertices.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
        _indices.push_back(static_cast<std::uint32_t>(_vertices.size()) + corner);
    }
    _runs.back().indexCount += 6;
    for (const Vector2& corner : corners) {
        Vertex& vertex = _vertices.emplace_back(source.shared);
        const Vector3 point(corner, 1);
        const Vector2 share = (corner - source.cellArea.position) / source.cellArea.size;
        // Left undivided, so that the GPU interpolates the other attributes in perspective.
        vertex.position = {quad.toScreen * point, vertex.position.w};
        vertex.shape = {(corner - quad.rect.center()) * source.pixelsPerUnit, vertex.shape.z, vertex.shape.w};
        vertex.texture = {source.cell.At(share), glm::dot(quad.shine.slope, point), vertex.texture.w};
        vertex.color = Lerp(Premultiplied(quad.bottom), Premultiplied(quad.top), share.y);
    }
}

}  // namespace engine
