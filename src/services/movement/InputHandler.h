#pragma once

#include "core/values/Blocker.h"
#include "services/movement/MovementHandler.h"

namespace minnow {

/// Reads a device every frame, and tells when steering starts, goes on and stops.
class InputHandler : public MovementHandler {
public:
    static void Describe(Fields<InputHandler>& fields);

    bool IsEnabled() const final { return !_blockers.isBlocked(); }
    bool isMoving() const final { return _isMoving; }
    /// Does not tell `OnStopMove`: a stick that is still held afterwards just carries on.
    void DisableHandle(Sender sender) final;
    void EnableHandle(Sender sender) final;

    void EnableMaximization() { _maximizeMoveVector = true; }
    void DisableMaximization() { _maximizeMoveVector = false; }
    /// One axis of a direction whose larger axis is stretched to 1; 0 inside the dead zone.
    float CalculateAxisInput(float axisToCalculate, float secondAxis) const;

protected:
    virtual void OnEnableHandle() {}
    virtual void OnDisableHandle() {}
    /// A device's two axes as an input, inverted and swapped as content asks.
    Vector3 FromAxes(float horizontal, float vertical) const;

private:
    void OnFrame() override;
    Vector3 Maximaze(Vector3 input) const;

    float _sensitivity = 0;  // the dead zone; at 0 the movement never stops
    bool _maximizeMoveVector = false;
    bool _inverse = false;
    bool _inverseAxis = false;

    Blocker _blockers;
    bool _isMoving = false;
};

}  // namespace minnow
