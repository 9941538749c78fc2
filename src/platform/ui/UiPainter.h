#pragma once

#include <filesystem>
#include <functional>

#include "platform/gl/ShaderProgram.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiMesh.h"

namespace engine {

/// Paints the interface over the bound framebuffer, in one call for as long as the textures stay the same.
class UiPainter {
public:
    /// Gives the premultiplied texture of a model picture.
    using PictureSource = std::function<unsigned(const std::shared_ptr<const Picture>&)>;

    struct Cost {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// Needs a current context. Throws, naming the file, when a shader is missing or broken.
    UiPainter(Font& font, const std::filesystem::path& shaderFolder);
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;
    ~UiPainter();

    Cost Paint(const UiDrawList& list, Vector2Int screenSize, const PictureSource& pictures);

private:
    void Add(const UiQuad& quad, const PictureSource& pictures);
    void DrawMesh(Vector2Int screenSize) const;

    ShaderProgram _program;
    GlyphAtlas _glyphs;
    SpriteAtlas _sprites;
    UiMesh _mesh;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
};

}  // namespace engine
