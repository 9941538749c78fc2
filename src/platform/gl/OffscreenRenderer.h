#pragma once

#include "platform/gl/GlRenderer.h"
#include "platform/gl/OffscreenContext.h"
#include "platform/gl/Screenshot.h"

namespace engine {

/// The game's renderer with no window, for tests, benchmarks and pictures of play.
class OffscreenRenderer final : public Renderer {
public:
    explicit OffscreenRenderer(const std::filesystem::path& contentFolder,
                               Multisampling multisampling = Multisampling::Always);
    ~OffscreenRenderer() override;

    /// Returns once the last pixel is drawn.
    void Draw(const Frame& frame) override;
    Typesetter* typesetter() override { return _renderer.typesetter(); }

    /// These tell of the last frame. The first two throw when there was none.
    Screenshot Capture() const;
    void SavePng(const std::filesystem::path& file) const { Capture().SavePng(file); }
    const DrawCounts& counts() const { return _renderer.counts(); }

private:
    OffscreenContext _context;
    GlRenderer _renderer;
    std::optional<RenderTarget> _screen;
};

}  // namespace engine
