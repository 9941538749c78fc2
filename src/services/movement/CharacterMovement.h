#pragma once

#include "services/movement/IHandlerUser.h"
#include "services/movement/Movement.h"
#include "services/movement/MovementHandler.h"

namespace minnow {

/// A movement that follows whichever handler it is given.
class CharacterMovement : public Movement, public IHandlerUser {
public:
    Ref<MovementHandler> handler() const final { return _movementHandler; }
    /// Lets go of the previous handler first.
    void SetHandler(MovementHandler& newHandler) final;
    void ResetHandler();

    TheSignal<Ref<MovementHandler>> onSetHandler;
    TheSignal<Ref<MovementHandler>> onResetHandler;  // with the old handler, if there was one

protected:
    virtual void OnSetHandler(MovementHandler& /*newHandler*/) {}
    virtual void OnResetHandler() {}
    virtual void Move(Vector3 input) = 0;
    virtual void OnStartMove() {}
    virtual void OnStopMove() {}

private:
    Ref<MovementHandler> _movementHandler;
};

}  // namespace minnow
