/*
 * Draws pictures of the world into textures, and draws one again only when its revision changes.
 * The first drawing is treated as a still, and any later one marks the picture as live, which
 * changes its sampling and filtering. A drawing may interrupt other work on the same context, so
 * the GL state around it is saved and put back.
 */
#include "platform/gl/PictureTextures.h"

#include <GLES3/gl3.h>

#include "platform/gl/WorldPainter.h"

namespace engine {
namespace {

GLuint Bound(GLenum binding) {
    GLint name = 0;
    glGetIntegerv(binding, &name);
    return static_cast<GLuint>(name);
}

/// Puts back, at its end, the state that drawing a picture disturbs.
class Interruption {
public:
    // The other fields read their state in their initializers, before this body runs.
    Interruption() { glGetIntegerv(GL_VIEWPORT, _viewport.data()); }
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    ~Interruption() {
        // Sets the read binding too, to what was the draw framebuffer.
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
        glUseProgram(_program);
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        // Reaches only the texture unit that is active, as does the query that saved it.
        glBindTexture(GL_TEXTURE_2D, _texture);
        if (_clipping) {
            glEnable(GL_SCISSOR_TEST);
        }
    }

private:
    GLuint _framebuffer = Bound(GL_DRAW_FRAMEBUFFER_BINDING);
    std::array<GLint, 4> _viewport{};
    GLuint _program = Bound(GL_CURRENT_PROGRAM);
    GLuint _vertexArray = Bound(GL_VERTEX_ARRAY_BINDING);
    GLuint _vertices = Bound(GL_ARRAY_BUFFER_BINDING);
    GLuint _texture = Bound(GL_TEXTURE_BINDING_2D);
    bool _clipping = glIsEnabled(GL_SCISSOR_TEST);
};

}  // namespace

PictureTextures::PictureTextures(WorldPainter& painter, bool multisampleLive)
    : _painter(painter), _multisampleLive(multisampleLive) {}

unsigned PictureTextures::Texture(const SharedPicture& picture) {
    Drawing& drawing = _drawings.Of(picture);
    if (!drawing.target || drawing.revision != picture->revision) {
        // Needs its name: a temporary would put the state back before Draw began.
        const Interruption interruption;
        Draw(*picture, drawing);
    }
    // This texture lasts until a redraw replaces the target or the drawing is dropped, so ask
    // again for each use.
    return drawing.target->texture();
}

void PictureTextures::Draw(const Picture& picture, Drawing& drawing) {
    // Whether it was drawn before: revision 1 makes a still, and revision 2 finds a target and is
    // live.
    const bool live = drawing.target.has_value();
    const bool multisampled = !live || _multisampleLive;
    // When _multisampleLive is false, the second drawing replaces the still's multisampled target,
    // and later ones reuse the new one while the size stays.
    if (!live || drawing.target->size() != picture.size || drawing.target->multisampled() != multisampled) {
        drawing.target.emplace(picture.size, multisampled);
    }
    drawing.revision = picture.revision;
    drawing.target->Bind();
    _painter.Paint(picture.view);
    drawing.target->Resolve();

    // A still gets mipmaps, so that one portrait serves a popup and a small button alike.
    glBindTexture(GL_TEXTURE_2D, drawing.target->texture());
    // A live picture gets no new mipmaps, so its filter must not read them: they would be missing
    // or show an older revision.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, live ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
    if (!live) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace engine
