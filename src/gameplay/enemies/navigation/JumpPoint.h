#pragma once

#include "core/values/Blocker.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace minnow {

class PlayerView;

/// One of a pair of vents, each of which throws the player over to the other.
class JumpPoint final : public Component {
public:
    static void Describe(Fields<JumpPoint>& fields);

    JumpPoint& opposite() const { return *_oppositeJumpPoint; }

    void Jump(PlayerView& player);

    Blocker jumpBlocker;  // held by the opposite point, so that a landing is not thrown straight back

private:
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;
    void OnLand(const PlayerView& player, const Transform& destination);

    std::vector<Ref<Transform>> _destinationPoints;  // the nearest is taken
    Ref<JumpPoint> _oppositeJumpPoint;
    Ref<ParticleSystem> _particle;  // of the landing
    bool _isJumping = false;
};

}  // namespace minnow
