#pragma once

#include "engine/base/Math.h"

namespace engine {

/// A framebuffer to draw into, with depth, whose result ends up in a texture.
class RenderTarget {
public:
    RenderTarget(Vector2Int size, bool multisampled);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    Vector2Int size() const { return _size; }
    bool multisampled() const { return _sampleColors != 0; }
    unsigned texture() const { return _texture; }

    /// Sends what is drawn next here.
    void Bind() const;
    /// Brings the texture up to date with what was drawn, and makes it the source of reads and blits.
    void Resolve() const;

private:
    Vector2Int _size;
    unsigned _texture = 0;
    unsigned _textureFramebuffer = 0;
    unsigned _depth = 0;
    unsigned _sampleColors = 0;
    unsigned _sampleFramebuffer = 0;
};

}  // namespace engine
