#pragma once

#include "services/movement/InputHandler.h"

namespace minnow {

/// Steering by the arrow keys or WASD alone.
class KeyboardInputHandler final : public InputHandler {
public:
    /// The arrow keys' or WASD's two axes, each from -1 to 1. Every handler that steers by keys reads them
    /// here.
    static Vector2 Axes();

    Vector3 GetInput() const override;
};

}  // namespace minnow
