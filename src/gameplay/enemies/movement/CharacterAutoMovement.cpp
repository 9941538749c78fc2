/*
 * Keeps an agent moving between random walkable points, and sends it away from the player on
 * request. OnFrame watches the agent and picks a new point once it has stopped or come close
 * enough. Wandering and flight both measure by _range and pass their raw point through
 * BFSNodeFinder to get a walkable one.
 */
#include "gameplay/enemies/movement/CharacterAutoMovement.h"

#include "engine/scene/Random.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/player/PlayerView.h"
#include "services/movement/BFSNodeFinder.h"

namespace minnow {
namespace {

constexpr float kPanicDuration = 1.5f;  // seconds for which a fleeing fish gives way to nobody

}  // namespace

void CharacterAutoMovement::Describe(Fields<CharacterAutoMovement>& fields) {
    fields.Data("_inRange", &CharacterAutoMovement::_inRange);
    fields.Data("_range", &CharacterAutoMovement::_range).AtLeast(0);
    fields.Data("_agent", &CharacterAutoMovement::_agent);
    fields.Data("_distanceToNextPoint", &CharacterAutoMovement::_distanceToNextPoint).AtLeast(0);
}

CharacterView& CharacterAutoMovement::characterView() const {
    if (!_characterView) {
        _characterView = GetComponentInParent<CharacterView>(true);
    }
    return *_characterView;
}

void CharacterAutoMovement::OnFrame() {
    // A held blocker stops the choosing, not the agent: a destination already set stays set.
    // MoveOppositeToPlayer does not ask the blocker.
    if (autoMoveBlocker.isBlocked() || !_agent->enabled()) {
        return;
    }
    if (_agent->isStopped() || _agent->remainingDistance() <= _distanceToNextPoint) {
        SetRandomTarget();
    }
}

Vector3 CharacterAutoMovement::FindNewRandomTarget() const {
    const Vector3 center = _inRange ? characterView().spawnPoint() : transform().position();
    // The flat circle is laid on the ground: with a range of 10, an offset of (0.5, -0.2) moves
    // the point by 5 in x and -2 in z.
    const Vector2 offset = Random::InsideUnitCircle() * _range;
    return BFSNodeFinder(center + Vector3(offset.x, 0, offset.y)).GetNearestWalkableNode();
}

void CharacterAutoMovement::MoveOppositeToPlayer() {
    CharacterView& fish = characterView();
    const Vector3 position = _agent->transform().position();
    // Normalized, so that the length of the flight is _range however near the player is. With the
    // fish at x = 0, the player at x = 3 and a range of 5, the point sought is x = -5.
    const Vector3 toPlayer =
        Normalized(fish.modules().GetModule<PlayerView>()->transform().position() - position);
    fish.movement().avoidBlocker.buffModule().ApplyBuff(this, kPanicDuration, this);
    _agent->SetDestination(BFSNodeFinder(position - toPlayer * _range).GetNearestWalkableNode());
}

}  // namespace minnow
