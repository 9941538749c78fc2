#pragma once

#include <filesystem>

#include "platform/gl/DrawCounts.h"
#include "platform/gl/PictureTextures.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiMesh.h"

namespace engine {

/// Paints the interface over the bound framebuffer, in one call for as long as the textures stay the same.
class UiPainter {
public:
    /// Needs a current context. Throws, naming the file, when a shader is missing or broken.
    UiPainter(Font& font, const std::filesystem::path& shaderFolder, PictureTextures& pictures,
              DrawCounts& counts);
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;
    ~UiPainter();

    void Paint(const UiDrawList& list, Vector2Int screenSize);

private:
    void Add(const UiQuad& quad);
    void DrawMesh(Vector2Int screenSize) const;

    PictureTextures& _pictures;
    DrawCounts& _counts;
    ShaderProgram _program;
    ShaderProgram _backdropProgram;
    GlyphAtlas _glyphs;
    SpriteAtlas _sprites;
    UiMesh _mesh;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
};

}  // namespace engine
