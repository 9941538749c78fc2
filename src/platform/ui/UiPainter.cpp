/*
 * Paints a list of quads in two steps. Add looks up the texture for each quad, which may draw and
 * upload new glyphs or sprites, and puts the quad into the mesh; DrawMesh then streams the whole
 * mesh and makes one draw call for each run. The mesh is rebuilt at every Paint, while the atlases
 * keep what they have. The context must be current for painting and destruction too.
 */
#include "platform/ui/UiPainter.h"

#include <GLES3/gl3.h>

#include "platform/gl/VertexBuffers.h"

namespace engine {

UiPainter::UiPainter(Font& font, const std::filesystem::path& shaderFolder, PictureTextures& pictures,
                     DrawCounts& counts)
    : _pictures(pictures),
      _counts(counts),
      _program(shaderFolder, "interface.vert", "interface.frag"),
      _backdropProgram(shaderFolder, "interface.vert", "backdrop.frag"),
      _glyphs(font) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex is read as a row of four-float attributes, numbered in the order of its members:
    // position is 0, shape is 1. A member added or moved there changes the numbers that the shader
    // must use.
    for (GLuint attribute = 0; attribute < sizeof(UiMesh::Vertex) / sizeof(Vector4); ++attribute) {
        DeclareAttribute(attribute, 4, attribute * sizeof(Vector4), sizeof(UiMesh::Vertex));
    }
    glBindVertexArray(0);
}

UiPainter::~UiPainter() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void UiPainter::Paint(const UiDrawList& list, Vector2Int screenSize) {
    _mesh.Clear();
    for (const UiQuad& quad : list.quads) {
        Add(quad);
    }
    if (!_mesh.indices().empty()) {
        DrawMesh(screenSize);
    }
}

void UiPainter::Add(const UiQuad& quad) {
    if (const auto* glyph = std::get_if<UiQuad::Glyph>(&quad.fill)) {
        if (const GlyphAtlas::Glyph& found = _glyphs.Find(glyph->character); found.cell.texture) {
            _mesh.AddGlyph(quad, found, *glyph);
        }
    } else if (const auto* drawing = std::get_if<UiQuad::Drawing>(&quad.fill)) {
        const Atlas::Cell whole =
            _sprites.Find(*drawing->artwork, drawing->wholeSize * UiMesh::PixelsPerUnit(quad));
        if (whole.texture) {
            // A cell at (0.1, 0.5) of size (0.2, -0.2), cut to its right half, becomes (0.2, 0.5)
            // of size (0.1, -0.2); the negative height carries over.
            const Rect part{whole.At(drawing->part.position), whole.area.size * drawing->part.size};
            _mesh.AddShape(quad, {whole.texture, part});
        }
    } else if (const auto* model = std::get_if<UiQuad::Model>(&quad.fill)) {
        _mesh.AddShape(quad, {_pictures.Texture(model->picture), {{0, 0}, {1, 1}}});
    } else {
        _mesh.AddShape(quad, {});
    }
}

void UiPainter::DrawMesh(Vector2Int screenSize) const {
    glViewport(0, 0, screenSize.x, screenSize.y);
    // The order of the list decides what lies on top, so depth plays no part, and a mirrored quad
    // must not be culled.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are already multiplied by their alpha; a source factor of alpha would darken them
    // twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to a program, so both need them, whichever the runs use.
    for (const ShaderProgram* program : {&_program, &_backdropProgram}) {
        program->Use();
        program->Set("uScreen", Vector2(screenSize));
        program->Set("uColors", 0);
        program->Set("uGlyphs", 1);
    }

    // The index buffer's binding is part of the vertex array, so the array is bound before the
    // buffers are filled.
    glBindVertexArray(_vertexArray);
    StreamInto(GL_ARRAY_BUFFER, _vertexBuffer, std::as_bytes(std::span(_mesh.vertices())));
    StreamInto(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, std::as_bytes(std::span(_mesh.indices())));
    std::size_t first = 0;
    for (const UiMesh::Run& run : _mesh.runs()) {
        (run.isBackdrop ? _backdropProgram : _program).Use();
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, run.glyphTexture);
        // Unit 0 comes last and stays active.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, run.colorTexture);
        glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                       BufferOffset(first * sizeof(std::uint32_t)));
        _counts.AddCall(run.indexCount / 3);
        // Runs lie one after another in the index buffer: after one of 12 indices, the next starts
        // at byte 48.
        first += run.indexCount;
    }
    glBindVertexArray(0);
}

}  // namespace engine
