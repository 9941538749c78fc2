#pragma once

#include "core/injection/InjectableMono.h"
#include "core/modules/IModulesUser.h"
#include "engine/content/Curve.h"
#include "services/movement/IHandlerUser.h"

namespace minnow {

class InputSystem;

/// Winds the player's speed up and down along a curve, and holds it back in turns.
class PlayerMovementAcceleration final : public InjectableMono,
                                         public ILocalContainerUser,
                                         public IHandlerUser {
public:
    static void Describe(Fields<PlayerMovementAcceleration>& fields);

    /// Units a second, right now.
    float speed() const { return _speed; }
    /// What the speed is heading for, with this tilt and this turn.
    float maxSpeed() const;
    float angularSpeedModifier() const;
    /// The stick's last tilt.
    float inputModifier() const { return _inputModifier; }

    void SetHandler(MovementHandler& handler) override;

private:
    void OnInject() override;
    void OnFrame() override;

    float _speedSmooth = 0;  // the share of the missing speed gained in a second
    Curve _acceleartionCurve;
    float _minAngularSpeedToApplySlow = 0;  // 1 or more: turns never slow
    float _accelerationDuration = 0;        // seconds from rest to the curve's end, and back
    float _rotateSlowCoefficient = 1;
    Ref<InputSystem> _inputSystem;

    float _speed = 0;
    float _inputModifier = 1;
    float _accelerateTime = 0;
};

}  // namespace minnow
