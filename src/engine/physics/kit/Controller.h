#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The base of whatever decides a `Mover`'s velocity, as animation and turning see it.
class Controller : public Component {
public:
    /// Units a second.
    virtual Vector3 GetVelocity() const = 0;
    /// The part of the velocity that comes from steering, without pushes or falling.
    virtual Vector3 GetMovementVelocity() const = 0;
    virtual bool IsGrounded() const = 0;
};

}  // namespace engine
