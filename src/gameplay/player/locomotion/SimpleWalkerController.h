#pragma once

#include "engine/physics/kit/Controller.h"
#include "engine/physics/kit/Mover.h"

namespace minnow {

class PlayerMovementAcceleration;

/// Eases the player's body towards the velocity that the steering asks for.
class SimpleWalkerController final : public Controller {
public:
    static void Describe(Fields<SimpleWalkerController>& fields);

    /// x is right and y is up the screen.
    void EnterInput(Vector2 input);

    Vector3 GetVelocity() const override { return _lastVelocity; }
    Vector3 GetMovementVelocity() const override { return _lastVelocity; }
    bool IsGrounded() const override { return false; }

private:
    void OnPhysicsStep() override;
    Mover& mover();
    Vector3 CalculateMovementDirection() const;
    Vector3 GetForwardDirection() const;

    Ref<PlayerMovementAcceleration> _acceleration;
    float _friction = 0;                 // the share of the missing velocity gained in a second
    float _brakeSpeed = 0;               // the same while slowing down
    float _idleSpeedMultiplier = 0.25f;  // of the glide while the stick is at rest
    bool _forceForwardMovement = false;  // always swims where the model points
    Ref<Transform> _rotateModel;

    Ref<Mover> _mover;
    Vector2 _currentInput;
    Vector3 _lastVelocity;  // what the last input asked for
    Vector3 _currentVelocity;
};

}  // namespace minnow
