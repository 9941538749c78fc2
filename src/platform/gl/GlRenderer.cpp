/*
 * Paints a frame's world first and its interface over it, into the framebuffer that the caller has
 * bound. The world goes there directly, or through a target of its own when it is scaled or
 * multisampled. The interface is painted at the full frame size either way.
 */
#include "platform/gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include "engine/host/Frame.h"
#include "engine/host/Host.h"

namespace engine {
namespace {

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* software) { return name.find(software) != name.npos; });
}

}  // namespace

// Later members take references to earlier ones, such as _counts and _world, so the order of
// declaration in the class matters.
GlRenderer::GlRenderer(const std::filesystem::path& contentFolder, Multisampling multisampling)
    : _multisampled(multisampling == Multisampling::Always ||
                    (multisampling == Multisampling::OnGpu && !IsSoftwareRenderer())),
      _world(contentFolder / "shaders", _counts),
      _pictures(_world, _multisampled),
      _font(ResourceFolder() / kGameFontFile),
      _interface(_font, contentFolder / "shaders", _pictures, _counts) {}

void GlRenderer::Draw(const Frame& frame) {
    // Reset before the early return, so that a frame without size reports no work.
    _counts = {};
    if (frame.size.x <= 0 || frame.size.y <= 0) {
        return;
    }
    _pictures.DropUnused();
    // A scissor left on would clip the clear and the blit as well.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, frame.size.x, frame.size.y);
    if (frame.world) {
        DrawWorld(frame);
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _interface.Paint(frame.ui, frame.size);
}

void GlRenderer::DrawWorld(const Frame& frame) {
    // A scale of 0.5 turns 1920 by 1080 into 960 by 540, and a scale of 0 still leaves 1 by 1.
    const Vector2Int size = glm::max(glm::round(Vector2(frame.size) * Clamp01(frame.renderScale)), 1.0f);
    if (size == frame.size && !_multisampled) {
        _world.Paint(*frame.world);
        return;
    }

    GLint screen = 0;
    // The caller's framebuffer need not be 0: OffscreenRenderer binds a target of its own. It must
    // be asked for before _worldTarget is bound.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    if (!_worldTarget || _worldTarget->size() != size) {
        _worldTarget.emplace(size, _multisampled);
    }
    _worldTarget->Bind();
    _world.Paint(*frame.world);
    _worldTarget->Resolve();

    // Only the draw binding changes here, because the blit reads from the read framebuffer that is
    // bound after Resolve.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, frame.size.x, frame.size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glViewport(0, 0, frame.size.x, frame.size.y);
}

}  // namespace engine
