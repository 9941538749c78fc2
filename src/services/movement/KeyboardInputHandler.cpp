/*
 * Steers by the engine's horizontal and vertical input axes, read afresh at each call and then
 * inverted or swapped by FromAxes.
 */
#include "services/movement/KeyboardInputHandler.h"

#include "engine/input/Input.h"

namespace minnow {

Vector2 KeyboardInputHandler::Axes() {
    return {Input::GetAxis(InputAxis::Horizontal), Input::GetAxis(InputAxis::Vertical)};
}

Vector3 KeyboardInputHandler::GetInput() const {
    const Vector2 axes = Axes();
    return FromAxes(axes.x, axes.y);
}

}  // namespace minnow
