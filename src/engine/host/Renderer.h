#pragma once

namespace engine {

struct Frame;

/// The device that turns frames into pixels. A host without one makes the world skip all drawing.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void Draw(const Frame& frame) = 0;
};

}  // namespace engine
