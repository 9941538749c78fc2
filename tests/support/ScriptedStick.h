#pragma once

#include "services/movement/InputHandler.h"

namespace minnow {

/// Steering that a test holds wherever it likes.
class ScriptedStick final : public InputHandler {
public:
    Vector3 GetInput() const override { return FromAxes(tilt.x, tilt.y); }

    Vector2 tilt;
};

}  // namespace minnow
