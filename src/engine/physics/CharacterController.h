#pragma once

#include "engine/physics/CapsuleCollider.h"

namespace engine {

/// A capsule that code moves directly, and that slides along the solids in its way.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(Fields<CharacterController>& fields);

    /// Moves as much of `motion` as it can, at once.
    void Move(Vector3 motion);
    /// Units a second, from the moves of this frame or the one before; zero when there were none.
    Vector3 velocity() const;
    /// Whether the last move met ground.
    bool isGrounded() const { return _isGrounded; }

private:
    float _slopeLimit = 45;    // degrees; anything steeper is not ground
    float _skinWidth = 0.02f;  // the gap it keeps from solids

    Vector3 _velocity;
    std::int64_t _lastMoveFrame = -1;
    bool _isGrounded = false;
};

}  // namespace engine
