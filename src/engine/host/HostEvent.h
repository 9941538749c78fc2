#pragma once

#include <variant>

#include "engine/base/Math.h"

namespace engine {

/// A finger, or the mouse acting as one.
struct TouchEvent {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    int finger = 0;
    Vector2 position;  // pixels from the bottom left of the screen
};

enum class Key { Left, Right, Up, Down, A, D, W, S, Space };

struct KeyEvent {
    Key key = Key::Left;
    bool down = false;
};

struct PauseEvent {
    bool paused = false;
};

struct FocusEvent {
    bool focused = false;
};

struct QuitEvent {};

/// Something that has happened outside the game since the last frame.
using HostEvent = std::variant<TouchEvent, KeyEvent, PauseEvent, FocusEvent, QuitEvent>;

}  // namespace engine
