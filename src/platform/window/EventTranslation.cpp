/*
 * Turns one SDL event into at most one event for the game. Mouse and finger input meet in a shared
 * touch form, measured in pixels from the bottom left, while keys and window changes go through
 * helpers of their own. Nothing is kept between calls, so the result depends on the arguments
 * alone.
 */
#include "platform/window/EventTranslation.h"

#include <SDL.h>

namespace engine {
namespace {

using TouchPhase = TouchEvent::Phase;

/// By place on the keyboard, so that WASD keeps its shape in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_A, Key::A},         {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_W, Key::W},       {SDL_SCANCODE_S, Key::S},         {SDL_SCANCODE_SPACE, Key::Space},
};

std::optional<HostEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : kKeys) {
        // A held key's repeats fail this test for every entry and so end as no event, which leaves
        // one press and one release for each stroke.
        if (event.keysym.scancode == scancode && !event.repeat) {
            return KeyEvent{key, event.state == SDL_PRESSED};
        }
    }
    return std::nullopt;
}

std::optional<HostEvent> TranslateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return PauseEvent{true};
        // A minimised window can come back maximised, so both ends lift the pause. The game may
        // thus be told to resume when it was not paused.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return PauseEvent{false};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<HostEvent> Translate(const SDL_Event& event, Vector2 points, Vector2 pixels) {
    // SDL counts from the top left: the mouse in points, fingers in shares of the window.
    const auto touch = [pixels](TouchPhase phase, int finger, Vector2 share) {
        // In a window of 400 by 800 points and 800 by 1600 pixels, a click at (100, 200) is the
        // share (0.25, 0.25), flips to (0.25, 0.75) and lands on pixel (200, 1200).
        return TouchEvent{phase, finger, Vector2(share.x, 1 - share.y) * pixels};
    };
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        // Neither side of `points` may be zero; `Window::sizeInPoints` sees to that.
        return touch(phase, kMouseFinger, Vector2(x, y) / points);
    };
    const auto finger = [&](TouchPhase phase) {
        // Keeping the low 31 bits makes the id zero or more, so no finger can pass for
        // `kMouseFinger`, which is -1.
        return touch(phase, static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32),
                     {event.tfinger.x, event.tfinger.y});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            return mouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                         event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            // Here `state` is a mask of the buttons held, so hovering without the left one is no
            // touch.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) {
                return std::nullopt;
            }
            return mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return finger(TouchPhase::Began);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
        case SDL_FINGERUP: return finger(TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_WINDOWEVENT: return TranslateWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return PauseEvent{true};
        case SDL_APP_DIDENTERFOREGROUND: return PauseEvent{false};
        case SDL_QUIT:  // also for SIGTERM and SIGINT
            return QuitEvent{};
        default: return std::nullopt;
    }
}

}  // namespace engine
