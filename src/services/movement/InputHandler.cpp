/*
 * Turns a device's two axes into start, move and stop signals, once a frame, while no sender
 * blocks steering. OnFrame takes the input that a subclass supplies through GetInput, tests it
 * against the dead zone, and stretches it only on its way out to OnMove. A block leaves _isMoving
 * as it was, so whoever must react to one listens to onBlockHandle too.
 */
#include "services/movement/InputHandler.h"

#include "engine/content/Fields.h"

namespace minnow {

void InputHandler::Describe(Fields<InputHandler>& fields) {
    fields.Data("_sensitivity", &InputHandler::_sensitivity).Required().Between(0, 1);
    fields.Data("_maximizeMoveVector", &InputHandler::_maximizeMoveVector);
    fields.Data("_inverse", &InputHandler::_inverse);
    fields.Data("_inverseAxis", &InputHandler::_inverseAxis);
}

void InputHandler::DisableHandle(Sender sender) {
    _blockers.Add(sender);
    onBlockHandle.Dispatch();
    OnDisableHandle();
}

void InputHandler::EnableHandle(Sender sender) {
    _blockers.Remove(sender);
    // Another sender may still hold a block, so the hook waits until none is left.
    if (IsEnabled()) {
        OnEnableHandle();
    }
}

float InputHandler::CalculateAxisInput(float axisToCalculate, float secondAxis) const {
    const float size = std::abs(axisToCalculate);
    // At a sensitivity of 0.1, axes of 0.3 and -0.6 become 0.5 and -1. An axis of 0 ends in the
    // first branch, so 0 is never divided by 0.
    return size <= _sensitivity ? 0 : axisToCalculate / std::max(size, std::abs(secondAxis));
}

Vector3 InputHandler::FromAxes(float horizontal, float vertical) const {
    const Vector3 input = _inverseAxis ? Vector3(vertical, 0, horizontal) : Vector3(horizontal, 0, vertical);
    return _inverse ? -input : input;
}

void InputHandler::OnFrame() {
    if (!IsEnabled()) {
        return;
    }
    const Vector3 input = GetInput();
    const bool moving = std::abs(input.x) + std::abs(input.y) + std::abs(input.z) >= _sensitivity;
    if (moving != _isMoving) {
        _isMoving = moving;
        (moving ? OnStartMove : OnStopMove).Dispatch();
    }
    if (moving) {
        OnMove.Dispatch(_maximizeMoveVector ? Maximaze(input) : input);
    }
}

Vector3 InputHandler::Maximaze(Vector3 input) const {
    return {CalculateAxisInput(input.x, input.z), 0, CalculateAxisInput(input.z, input.x)};
}

}  // namespace minnow
