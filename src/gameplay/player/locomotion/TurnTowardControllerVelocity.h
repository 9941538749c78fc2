#pragma once

#include "core/Engine.h"
#include "engine/physics/kit/Controller.h"

namespace minnow {

/// Turns a model to face the way a controller is going.
class TurnTowardControllerVelocity final : public Component {
public:
    static void Describe(Fields<TurnTowardControllerVelocity>& fields);

    Ref<Controller> controller;
    float turnSpeed = 500;    // degrees a second
    float fallOffAngle = 90;  // degrees; the turn slows within this
    bool ignoreControllerMomentum = false;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Ref<Transform> _target;

    float _currentYRotation = 0;
};

}  // namespace minnow
