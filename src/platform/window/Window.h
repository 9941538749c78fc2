#pragma once

#include <memory>

#include "engine/base/Math.h"

struct SDL_Window;

namespace engine {

/// A portrait, resizable window whose OpenGL ES 3.0 context is current for as long as it lives.
class Window {
public:
    /// Throws, with a line fit for the player, when there is no display or no OpenGL ES 3.0.
    explicit Window(const char* title);

    /// In pixels, which on a dense screen are more than its points. At least 1 by 1.
    Vector2Int size() const;
    /// In the units of mouse events. At least 1 by 1.
    Vector2Int sizeInPoints() const;
    /// Of the display that the window is on, in hertz; 0 when unknown.
    int refreshRate() const;

    /// Shows what was drawn, at the display's next refresh.
    void Present();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace engine
