#pragma once

#include "core/values/Blocker.h"
#include "engine/navigation/Agent.h"

namespace minnow {

class CharacterView;

/// Lets a fish wander when nothing else steers it, and flee when told to.
class CharacterAutoMovement final : public Component {
public:
    static void Describe(Fields<CharacterAutoMovement>& fields);

    CharacterView& characterView() const;

    void SetRandomTarget() { _agent->SetDestination(FindNewRandomTarget()); }
    void MoveOppositeToPlayer();

    Blocker autoMoveBlocker;  // while held, no new wander point is chosen

private:
    void OnFirstFrame() override { SetRandomTarget(); }
    void OnFrame() override;
    Vector3 FindNewRandomTarget() const;

    bool _inRange = false;  // around the spawn point, not around wherever it is
    float _range = 0;       // of wandering, and of flight
    Ref<Agent> _agent;
    float _distanceToNextPoint = 0;  // this near to a point, it picks the next

    mutable Ref<CharacterView> _characterView;
};

}  // namespace minnow
