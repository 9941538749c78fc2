/*
 * Ties a movement to one handler at a time, whose signals go straight to the virtual Move,
 * OnStartMove and OnStopMove.
 */
#include "services/movement/CharacterMovement.h"

namespace minnow {

void CharacterMovement::SetHandler(MovementHandler& newHandler) {
    if (_movementHandler) {
        ResetHandler();
    }
    _movementHandler = newHandler;
    newHandler.OnMove.On(this, &CharacterMovement::Move);
    newHandler.OnStartMove.On(this, &CharacterMovement::OnStartMove);
    newHandler.OnStopMove.On(this, &CharacterMovement::OnStopMove);
    OnSetHandler(newHandler);
    onSetHandler.Dispatch(_movementHandler);
}

void CharacterMovement::ResetHandler() {
    if (_movementHandler) {
        _movementHandler->Unsubscribe(this);
    }
    onResetHandler.Dispatch(_movementHandler);
    // The field is cleared last, so that this hook and the listeners before it can still reach the
    // old handler through handler().
    OnResetHandler();
    _movementHandler = nullptr;
}

}  // namespace minnow
