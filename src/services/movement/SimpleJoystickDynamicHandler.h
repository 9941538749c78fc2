#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "services/movement/KeyboardInputHandler.h"

namespace minnow {

/// Steering by the on-screen stick, whose area lets touches through while steering is off. While no finger
/// holds the stick, the keys steer, so that the same scene plays on a desktop.
class SimpleJoystickDynamicHandler final : public InputHandler {
public:
    static void Describe(Fields<SimpleJoystickDynamicHandler>& fields);

    Vector3 GetInput() const override;

private:
    void OnEnableHandle() override { _raycastTargetImage->setRaycastTarget(true); }
    void OnDisableHandle() override { _raycastTargetImage->setRaycastTarget(false); }

    Ref<Joystick> _dynamicJoystick;
    Ref<Graphic> _raycastTargetImage;
};

}  // namespace minnow
