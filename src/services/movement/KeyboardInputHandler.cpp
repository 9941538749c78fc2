#include "services/movement/KeyboardInputHandler.h"

#include "engine/input/Input.h"

namespace minnow {

Vector3 KeyboardInputHandler::GetInput() const {
    return FromAxes(Input::GetAxis(InputAxis::Horizontal), Input::GetAxis(InputAxis::Vertical));
}

}  // namespace minnow
