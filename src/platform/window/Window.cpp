/*
 * Opens the game's window with an OpenGL ES 3.0 context and reports its size and refresh rate.
 * Construction goes from the video subsystem to the window to the context, each needing the one
 * before, and destruction runs the other way. A failure at any of these steps ends in an
 * exception.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr int kPreferredHeight = 960;  // points

SDL_Window* OpenWindow(const char* title) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    int height = kPreferredHeight;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // Leaves a tenth of the usable height free. With 800 points usable the window is 720 high
        // and 405 wide; with 1080 the preferred 960 stands, 540 wide.
        height = std::min(height, desktop.h * 9 / 10);
    }
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// With no display SDL falls back on drivers that show nothing, and the game would run unseen for ever.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the hint was asked for, so it is let through even if it shows nothing.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
           !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Video::Video() {
    // The click that brings the window to the front also counts as a touch in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // With both conversions off, a tap or click arrives once, in its own kind of event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
    }
    if (FellBackOnInvisibleDriver()) {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const char* title)
    : _window(OpenWindow(title), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Catches a failed window too, as the context is then left null.
    if (!_context) {
        throw std::runtime_error(
            fmt::format("The graphics driver offers no OpenGL ES 3.0 ({})", SDL_GetError()));
    }
    SDL_GL_SetSwapInterval(1);
    // An input method would swallow the steering keys.
    SDL_StopTextInput();
}

Vector2Int Window::size() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // A size of zero would break the divisions by it.
    return glm::max(size, 1);
}

Vector2Int Window::sizeInPoints() const {
    Vector2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

int Window::refreshRate() const {
    // Zeroed first, so that a failed query gives 0, which `FramePacer` takes as unknown.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace engine
