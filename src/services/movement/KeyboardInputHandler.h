#pragma once

#include "services/movement/InputHandler.h"

namespace minnow {

/// Steering by the arrow keys or WASD alone.
class KeyboardInputHandler final : public InputHandler {
public:
    Vector3 GetInput() const override;
};

}  // namespace minnow
