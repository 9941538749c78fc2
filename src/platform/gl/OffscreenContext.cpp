#include "platform/gl/OffscreenContext.h"

#include <stdexcept>

#include <SDL.h>

namespace engine {
namespace {

bool driverWasLoaded = false;

}  // namespace

// The leak sanitizer asks this at exit. The driver leaks a few KB, and is unloaded before it could be named
// in a suppression.
extern "C" int __lsan_is_turned_off() {
    return driverWasLoaded;
}

OffscreenContext::OffscreenContext() {
    driverWasLoaded = true;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With no event loop to read them, the signals that SDL would catch could never end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);

    if (started) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        _window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    }
    if (!_context) {
        const std::string reason = SDL_GetError();
        if (started) {
            Close();
        }
        throw std::runtime_error("drawing without a display needs OpenGL ES 3.0: " + reason);
    }
}

OffscreenContext::~OffscreenContext() {
    SDL_GL_DeleteContext(_context);
    Close();
}

void OffscreenContext::MakeCurrent() const {
    SDL_GL_MakeCurrent(_window, _context);
}

void OffscreenContext::Close() {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
