#pragma once

#include "core/injection/InjectableMono.h"
#include "core/modules/IModule.h"
#include "engine/physics/kit/Mover.h"
#include "gameplay/combat/ICharacterMovement.h"
#include "services/movement/IHandlerUser.h"
#include "services/movement/MovementHandler.h"

namespace minnow {

class InputSystem;
class MovementConfiguration;
class SimpleWalkerController;
class WalkerRotateModel;

/// The player's movement as the rest of the game sees it: passes the steering on, and freezes the body while
/// a pause, a knock-back or a jump holds the blocker.
class WalkerMovement final : public InjectableMono,
                             public IHandlerUser,
                             public ILocalModule,
                             public ICharacterMovement {
public:
    static void Describe(Fields<WalkerMovement>& fields);

    ModifiedValue<float>& speed() override;
    Blocker& blocker() override { return _blocker; }
    const MovementConfiguration& configuration() const { return *_configuration; }
    WalkerRotateModel& rotateModel() const { return *_rotateModel; }
    InputSystem& inputSystem() const { return *_inputSystem; }
    Ref<MovementHandler> handler() const { return _handler; }

    /// Whether the player is steering.
    bool isMoving() const { return _handler && _handler->isMoving(); }
    /// What the body really makes, in units a second.
    float actualSpeed() const;
    /// What the steering last asked for, on the level.
    Vector3 GetVelocity() const;

    void SetHandler(MovementHandler& handler) override;
    void ResetHandler();
    /// Switches the steering off and freezes the body.
    void DisableHandle(Sender sender);
    void EnableHandle(Sender sender);
    void DisableHandle() { DisableHandle(this); }
    void EnableHandle() { EnableHandle(this); }

private:
    void OnInject() override;
    void OnCreate() override;
    void Freeze(bool frozen);
    void OnMove(Vector3 input);
    void OnStopMove();

    Ref<MovementConfiguration> _configuration;
    Ref<Mover> _mover;
    Ref<SimpleWalkerController> _controller;
    Ref<WalkerRotateModel> _rotateModel;
    Ref<InputSystem> _inputSystem;

    Ref<MovementHandler> _handler;
    Blocker _blocker;
    ModifiedValue<float> _speed;  // units a second, at full tilt
};

}  // namespace minnow
