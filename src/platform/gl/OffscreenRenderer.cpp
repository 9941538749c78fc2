/*
 * Lends GlRenderer a framebuffer and a context of its own in place of a window. Draw keeps its
 * target between frames of equal size, and Capture reads the last one.
 */
#include "platform/gl/OffscreenRenderer.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/host/Frame.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(const std::filesystem::path& contentFolder, Multisampling multisampling)
    : _renderer(contentFolder, multisampling) {}

OffscreenRenderer::~OffscreenRenderer() {
    // The members are destroyed after this body, and their GL objects need the context to be
    // current.
    _context.MakeCurrent();
}

void OffscreenRenderer::Draw(const Frame& frame) {
    _context.MakeCurrent();
    if (!_screen || _screen->size() != frame.size) {
        // One sample only, because GlRenderer may blit into it, and OpenGL ES 3.0 refuses to blit
        // into a multisampled framebuffer.
        _screen.emplace(frame.size, false);
    }
    _screen->Bind();
    _renderer.Draw(frame);
    glFinish();
}

Screenshot OffscreenRenderer::Capture() const {
    if (!_screen) {
        throw std::logic_error("no frame has been drawn yet");
    }
    _context.MakeCurrent();
    _screen->Resolve();
    return Screenshot(_screen->size());
}

}  // namespace engine
