/*
 * Works out which areas the player can get to, and by which jump point to set out. `Survey` fills
 * the map of first jumps that the other methods read, so their answers hold only for the grid and
 * position it was last given.
 */
#include "playtest/bots/Chart.h"

#include "engine/physics/Collider.h"
#include "gameplay/enemies/navigation/JumpPoint.h"
#include "playtest/Sight.h"

namespace minnow {
namespace {

constexpr float kCornerReached = 0.8f;  // a grown fish cannot come as close to a corner as the grid can

}  // namespace

void Chart::Survey(const Grid& grid, Vector2 player) {
    _grid = &grid;
    _player = player;
    _jumpPoints = SeeFixtures<JumpPoint>();
    _firstJump = {{AreaAt(player), nullptr}};
    // Repeats until a pass adds no area. Each new area inherits the first jump of the area it was
    // reached from: if A leads from the player's area to a second and B from there to a third,
    // both map to A.
    for (std::size_t known = 0; std::exchange(known, _firstJump.size()) != _firstJump.size();) {
        for (const Ref<JumpPoint>& jump : _jumpPoints) {
            if (const auto start = _firstJump.find(AreaAt(PlaceOf(*jump))); start != _firstJump.end()) {
                _firstJump.try_emplace(AreaAt(PlaceOf(jump->opposite())),
                                       start->second ? start->second : jump);
            }
        }
    }
}

Vector2 Chart::NextPoint(Vector2 place) {
    const Ref<JumpPoint> jump = JumpTowards(place);
    const Vector2 goal = jump ? PlaceOf(*jump) : place;
    _pathFinder.Find(*_grid, _player, goal, _corners);
    // The next corner is at the back. Corners closer than 0.8 are dropped, or the player would
    // circle one that it cannot touch.
    while (!_corners.empty() && glm::distance(_corners.back(), _player) < kCornerReached) {
        _corners.pop_back();
    }
    return _corners.empty() ? goal : _corners.back();
}

std::vector<Danger> Chart::Detours(Vector2 place) const {
    std::vector<Danger> detours;
    for (const Ref<JumpPoint>& jump : _jumpPoints) {
        // Within the player's own area no jump is wanted, so every jump point is a detour.
        if (jump != JumpTowards(place)) {
            detours.push_back(
                {PlaceOf(*jump), PlaceOf(*jump), jump->GetComponent<Collider>()->shape().radius, {}});
        }
    }
    return detours;
}

Grid::Area Chart::AreaAt(Vector2 point) const {
    // A point off the walkable cells, such as a jump point at the edge, counts as part of the
    // nearest walkable area.
    return _grid->AreaAt(_grid->NearestWalkable(point).value_or(point));
}

Ref<JumpPoint> Chart::JumpTowards(Vector2 place) const {
    const auto way = _firstJump.find(AreaAt(place));
    return way == _firstJump.end() ? nullptr : way->second;
}

}  // namespace minnow
