#pragma once

#include "core/values/Blocker.h"
#include "core/values/ModifiedValue.h"
#include "engine/physics/CharacterController.h"
#include "services/movement/CharacterMovement.h"

namespace minnow {

/// Walks a character controller where the steering points, turns a model after it, and takes pushes.
class CharacterControllerMovement final : public CharacterMovement {
public:
    static void Describe(Fields<CharacterControllerMovement>& fields);

    float currentSpeed() const override { return speed.Value(); }
    float actualSpeed() const override { return speed.Value(); }
    bool isMoving() const override;
    CharacterController& controller() const { return *_characterController; }
    Transform& rotateModel() const { return *_rotationModel; }

    /// A velocity that fades away.
    void AddForce(Vector3 force) { _force += force; }
    void DisableHandle(Sender sender);
    void EnableHandle(Sender sender);

    ModifiedValue<float> speed;         // units a second
    ModifiedValue<float> angularSpeed;  // the share of the remaining turn made in a second
    Blocker blocker;
    TheSignal<Vector3> onMove;  // each frame's motion
    TheSignal<> onStopMove;

private:
    void OnFrame() override;
    void Move(Vector3 input) override;
    void OnStartMove() override { _isMoving = true; }
    void OnStopMove() override;
    bool isSteered() const { return handler() && handler()->IsEnabled(); }
    Vector3 DirectionOf(Vector3 input) const;

    Ref<CharacterController> _characterController;
    Ref<Transform> _rotationModel;
    bool _stopRotateOnStopMove = false;
    bool _useCamera = true;
    float _forceSpeed = 0;  // the share of a push lost in a second

    Quaternion _rotationDestination = kNoRotation;
    Vector3 _force;
    bool _isMoving = false;
};

}  // namespace minnow
