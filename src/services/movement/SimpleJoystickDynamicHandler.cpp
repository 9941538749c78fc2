/*
 * Steers by the joystick while it is held and by the keys otherwise, with the same inversion, swap
 * and length limit for both.
 */
#include "services/movement/SimpleJoystickDynamicHandler.h"

namespace minnow {

void SimpleJoystickDynamicHandler::Describe(Fields<SimpleJoystickDynamicHandler>& fields) {
    fields.Extends<InputHandler>();
    fields.Data("_dynamicJoystick", &SimpleJoystickDynamicHandler::_dynamicJoystick);
    fields.Data("_raycastTargetImage", &SimpleJoystickDynamicHandler::_raycastTargetImage);
}

Vector3 SimpleJoystickDynamicHandler::GetInput() const {
    const Vector2 tilt =
        _dynamicJoystick->isHeld() ? _dynamicJoystick->direction() : KeyboardInputHandler::Axes();
    // Two keys at once can give (1, 0, 1), about 1.41 long, which is cut to about (0.71, 0, 0.71).
    return ClampLength(FromAxes(tilt.x, tilt.y), 1);
}

}  // namespace minnow
