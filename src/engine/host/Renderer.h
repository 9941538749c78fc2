#pragma once

namespace engine {

class Typesetter;
struct Frame;

/// The device that turns frames into pixels. A host without one makes the world skip all drawing.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void Draw(const Frame& frame) = 0;
    /// The measures of the font that it draws with.
    virtual Typesetter* typesetter() { return nullptr; }
};

}  // namespace engine
