#include "services/movement/SimpleJoystickDynamicHandler.h"

namespace minnow {

void SimpleJoystickDynamicHandler::Describe(Fields<SimpleJoystickDynamicHandler>& fields) {
    fields.Extends<InputHandler>();
    fields.Data("_dynamicJoystick", &SimpleJoystickDynamicHandler::_dynamicJoystick);
    fields.Data("_raycastTargetImage", &SimpleJoystickDynamicHandler::_raycastTargetImage);
}

Vector3 SimpleJoystickDynamicHandler::GetInput() const {
    return ClampLength(FromAxes(_dynamicJoystick->horizontal(), _dynamicJoystick->vertical()), 1);
}

}  // namespace minnow
