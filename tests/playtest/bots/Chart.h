#pragma once

#include <map>

#include "core/Engine.h"
#include "engine/navigation/PathFinder.h"
#include "playtest/bots/Dangers.h"

namespace minnow {

class JumpPoint;

/// The ways that are open to the player: through the water, past open gates, and over jump points.
class Chart {
public:
    /// Call it before asking anything, and again once the player has moved.
    void Survey(const Grid& grid, Vector2 player);

    bool CanReach(Vector2 place) const { return _firstJump.contains(AreaAt(place)); }
    bool IsClear(Vector2 from, Vector2 to) const { return _grid->IsClear(from, to); }
    /// The point to swim straight at, on the way to a place that can be reached.
    Vector2 NextPoint(Vector2 place);
    /// The jump points that would throw the player off the way to `place`.
    std::vector<Danger> Detours(Vector2 place) const;

private:
    Grid::Area AreaAt(Vector2 point) const;
    Ref<JumpPoint> JumpTowards(Vector2 place) const;

    const Grid* _grid = nullptr;
    Vector2 _player;
    std::vector<Ref<JumpPoint>> _jumpPoints;
    std::map<Grid::Area, Ref<JumpPoint>> _firstJump;  // for each area in reach; empty for the player's own
    PathFinder _pathFinder;
    std::vector<Vector2> _corners;
};

}  // namespace minnow
