#pragma once

#include "core/signals/TheSignal.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace minnow {

/// Steering that any number of senders can switch off, and that comes back when the last lets go.
class IMovementHandler {
public:
    virtual void DisableHandle(Sender sender) = 0;
    virtual void EnableHandle(Sender sender) = 0;

protected:
    ~IMovementHandler() = default;
};

/// What steering tells those who move.
class IMovementEvents {
public:
    /// From all three signals.
    void Unsubscribe(Owner owner) {
        OnStartMove.Off(owner);
        OnStopMove.Off(owner);
        OnMove.Off(owner);
    }

    TheSignal<> OnStartMove;
    TheSignal<> OnStopMove;
    TheSignal<Vector3> OnMove;  // every frame in between

protected:
    ~IMovementEvents() = default;
};

/// A source of steering, as those who move see it.
class MovementHandler : public Component, public IMovementHandler, public IMovementEvents {
public:
    virtual bool IsEnabled() const = 0;
    /// Between `OnStartMove` and `OnStopMove`.
    virtual bool isMoving() const = 0;
    /// (x, 0, z), with z up the screen.
    virtual Vector3 GetInput() const = 0;
    Camera& cam();

    TheSignal<> onBlockHandle;  // on every `DisableHandle`

private:
    Ref<Camera> _camera;
};

}  // namespace minnow
