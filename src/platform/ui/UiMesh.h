#pragma once

#include <array>
#include <cstdint>

#include "engine/host/UiDrawList.h"
#include "platform/ui/GlyphAtlas.h"

namespace engine {

/// Turns the interface's quads into triangles, in runs that share their textures.
class UiMesh {
public:
    /// The attributes of content/shaders/interface.vert.
    struct Vertex {
        Vector4 position;  // homogeneous pixels; the kind of fill
        Vector4 shape;     // pixels from the centre; half the size
        Vector4 edge;      // radius, stroke, sharpness; the clip's radius
        Vector4 texture;   // coordinates; the place in the shine; its strength
        Vector4 clip;      // centre; half the size
        Color color;       // premultiplied
        Color wash;
        Color outline;  // a glyph's, premultiplied
        // A glyph's field value at the outline's edge, how far up its lower copy reads, and the cell's span.
        Vector4 glyph;
    };

    struct Run {
        bool isBackdrop = false;  // large and plain: worth a cheaper shader on a software renderer
        unsigned colorTexture = 0;
        unsigned glyphTexture = 0;
        int indexCount = 0;
    };

    /// How many pixels one unit of the quad covers, along each of its axes.
    static Vector2 PixelsPerUnit(const UiQuad& quad);

    void Clear();
    /// `cell` covers the quad's rectangle; it has no texture for a solid.
    void AddShape(const UiQuad& quad, const Atlas::Cell& cell);
    void AddGlyph(const UiQuad& quad, const GlyphAtlas::Glyph& glyph, const UiQuad::Glyph& shape);

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    const std::vector<Run>& runs() const { return _runs; }

private:
    using Corners = std::array<Vector2, 4>;

    /// What the vertices of one quad are made from.
    struct Source {
        const UiQuad& quad;
        Atlas::Cell cell;
        Rect cellArea;  // in the quad's units
        Vector2 pixelsPerUnit;
        Vertex shared;
    };

    void Use(unsigned Run::*slot, unsigned texture, bool isBackdrop);
    void AddSweep(const Source& source, Rect area);
    void AddCorners(const Source& source, const Corners& corners);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace engine
