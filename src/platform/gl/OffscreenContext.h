#pragma once

struct SDL_Window;

namespace engine {

/// An OpenGL ES 3.0 context that needs no display. It is current from its construction.
class OffscreenContext {
public:
    /// Throws when the system has no OpenGL ES 3.0, not even in software.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    void MakeCurrent() const;

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
