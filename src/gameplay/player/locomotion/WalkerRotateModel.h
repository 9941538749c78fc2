#pragma once

#include "core/injection/InjectableMono.h"
#include "core/values/ModifiedValue.h"
#include "services/movement/IHandlerUser.h"

namespace minnow {

class WalkerMovement;

/// Eases the player's model round to where the stick points.
class WalkerRotateModel final : public InjectableMono, public IHandlerUser {
public:
    static void Describe(Fields<WalkerRotateModel>& fields);

    Transform& model() const { return *_rotateModel; }
    Quaternion destination() const { return _rotationDestination; }
    /// 1 while there is a turn to the right still to make, -1 for the left, else 0.
    float GetRotateRatio() const;

    void SetHandler(MovementHandler& handler) override;
    /// Aims along a direction in the world. A zero direction changes nothing.
    void Rotate(Vector3 move);
    /// Makes this frame's part of the turn.
    void Rotate();

    ModifiedValue<float> angularSpeed;  // the share of the remaining turn made in a second

private:
    void InjectAwake() override;
    void OnCreate() override;
    void OnFrame() override { Rotate(); }

    Ref<WalkerMovement> _movement;
    Ref<Transform> _rotateModel;

    Ref<MovementHandler> _handler;
    Quaternion _rotationDestination = kNoRotation;
};

}  // namespace minnow
