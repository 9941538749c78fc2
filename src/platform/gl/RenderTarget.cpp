/*
 * Pairs a texture with a framebuffer and, when multisampled, adds a second framebuffer of
 * renderbuffers that takes the drawing instead. Bind picks the one to draw into, and Resolve then
 * copies the samples into the texture, which shows nothing new before that. Without multisampling
 * the drawing lands in the texture directly.
 */
#include "platform/gl/RenderTarget.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kSamples = 4;  // the most that every GLES 3.0 device offers

GLuint BindNewFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

// Attaches to whichever framebuffer is bound, so it must follow BindNewFramebuffer. Zero samples
// gives plain storage.
GLuint AttachNewStorage(GLenum attachment, GLenum format, Vector2Int size, int samples) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

}  // namespace

// A zero or negative side becomes 1, so (0, 5) gives a 1 by 5 target.
RenderTarget::RenderTarget(Vector2Int size, bool multisampled) : _size(glm::max(size, 1)) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _textureFramebuffer = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);

    if (multisampled) {
        _sampleFramebuffer = BindNewFramebuffer();
        _sampleColors = AttachNewStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, _size, kSamples);
    }
    // Depth joins the framebuffer bound last, the one that is drawn into, and must match its
    // colour's sample count or the framebuffer is incomplete.
    _depth = AttachNewStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _size, multisampled ? kSamples : 0);
}

RenderTarget::~RenderTarget() {
    // Names that are still 0, as without multisampling, are ignored by these calls.
    glDeleteFramebuffers(1, &_sampleFramebuffer);
    glDeleteFramebuffers(1, &_textureFramebuffer);
    glDeleteRenderbuffers(1, &_sampleColors);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteTextures(1, &_texture);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled() ? _sampleFramebuffer : _textureFramebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::Resolve() const {
    if (multisampled()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampleFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _textureFramebuffer);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _textureFramebuffer);
}

}  // namespace engine
