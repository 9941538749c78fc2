#pragma once

namespace minnow {

class MovementHandler;

/// Something that is steered. It asks the `InputSystem` for the scene's handler.
class IHandlerUser {
public:
    virtual void SetHandler(MovementHandler& handler) = 0;

protected:
    ~IHandlerUser() = default;
};

}  // namespace minnow
