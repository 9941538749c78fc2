#pragma once

#include <filesystem>
#include <optional>

#include "engine/host/Renderer.h"
#include "platform/gl/PictureTextures.h"
#include "platform/gl/RenderTarget.h"
#include "platform/gl/WorldPainter.h"
#include "platform/ui/UiPainter.h"

namespace engine {

enum class Multisampling {
    OnGpu,  // a software renderer cannot afford it at 60 frames a second
    Always,
    Never,  // for a host that knows the renderer better than its name says, as a browser does
};

/// Draws frames with OpenGL ES 3.0 into the framebuffer that is bound, which needs depth and one sample.
///
/// Its context must be current from its construction to its destruction.
class GlRenderer final : public Renderer {
public:
    /// Throws, naming the file, when a shader or the font is missing or broken.
    explicit GlRenderer(const std::filesystem::path& contentFolder,
                        Multisampling multisampling = Multisampling::OnGpu);

    void Draw(const Frame& frame) override;
    Typesetter* typesetter() override { return &_font; }

    /// Of the last frame.
    const DrawCounts& counts() const { return _counts; }

private:
    void DrawWorld(const Frame& frame);

    bool _multisampled;
    DrawCounts _counts;
    WorldPainter _world;
    PictureTextures _pictures;
    Font _font;
    UiPainter _interface;
    std::optional<RenderTarget> _worldTarget;  // used when the world is scaled or multisampled
};

}  // namespace engine
