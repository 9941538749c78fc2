/*
 * Finds a way with an A* search over grid cells, then keeps just its corners. Find moves both ends
 * to walkable ground, tries the straight line, and calls Search only if that is blocked. Search
 * leaves a chain of previous nodes in _visits, which Find follows from the goal back to the start.
 */
#include "engine/navigation/PathFinder.h"

#include <numbers>

namespace engine {
namespace {

constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
// Overrating the way still to go visits far fewer nodes, and cutting corners hides the small detours.
constexpr float kGreed = 1.3f;

// Diagonal steps cover the smaller gap and straight ones the rest: 5 by 2 makes 2 diagonal and 3
// straight steps, about 5.83.
float DistanceInSteps(Vector2Int from, Vector2Int to) {
    const Vector2 gap = glm::abs(to - from);
    return std::max(gap.x, gap.y) + (kDiagonal - 1) * std::min(gap.x, gap.y);
}

}  // namespace

void PathFinder::Find(const Grid& grid, Vector2 from, Vector2 to, std::vector<Vector2>& corners) {
    corners.clear();
    const std::optional<Vector2> start = grid.NearestWalkable(from);
    if (!start) {
        return;
    }
    // The goal is sought in the start's own area, because Search has no exit for a goal that
    // cannot be reached.
    const Vector2 goal = grid.NearestWalkable(to, grid.AreaAt(*start)).value_or(*start);
    corners.push_back(goal);

    if (!grid.IsClear(*start, goal)) {
        const int first = grid.IndexOf(grid.CellAt(*start));
        int index = grid.IndexOf(grid.CellAt(goal));
        Search(grid, grid.CellOf(first), grid.CellOf(index));
        // Walking back, a node is a corner when the one before it cannot be seen from the last corner.
        while (index != first) {
            const int previous = _visits[index].previous;
            // The first node stands for the exact start, not for the centre of its cell.
            if (!grid.IsClear(previous == first ? *start : grid.CenterOf(grid.CellOf(previous)),
                              corners.back())) {
                corners.push_back(grid.CenterOf(grid.CellOf(index)));
            }
            index = previous;
        }
    }
    if (*start != from && *start != goal) {
        corners.push_back(*start);
    }
}

// Start and goal are in one area, so the search always arrives.
void PathFinder::Search(const Grid& grid, Vector2Int start, Vector2Int goal) {
    // Old entries stay in place; the new search number makes them stale without a pass over the
    // whole grid.
    _visits.resize(grid.nodeCount());
    _visits[grid.IndexOf(start)] = {.search = ++_search};
    _open.assign(1, {0, grid.IndexOf(start)});

    while (_open.front().index != grid.IndexOf(goal)) {
        const int index = _open.front().index;
        std::pop_heap(_open.begin(), _open.end());
        _open.pop_back();
        // A node is pushed again when a cheaper way to it turns up, so its leftover entries are
        // dropped here.
        if (_visits[index].settled) {
            continue;
        }
        _visits[index].settled = true;

        const Vector2Int cell = grid.CellOf(index);
        for (const auto& [x, y] : Grid::kSteps) {
            const Vector2Int next = cell + Vector2Int(x, y);
            // A diagonal step also needs both cells beside it, so that no way cuts a wall's
            // corner. For a straight step those two are just the cell and the next one.
            if (!grid.AreaOf(next) || !grid.AreaOf({next.x, cell.y}) || !grid.AreaOf({cell.x, next.y})) {
                continue;
            }
            const float cost = _visits[index].cost + (x != 0 && y != 0 ? kDiagonal : 1);
            Visit& visit = _visits[grid.IndexOf(next)];
            if (visit.search != _search || (!visit.settled && cost < visit.cost)) {
                visit = {.search = _search, .previous = index, .cost = cost};
                _open.push_back({cost + kGreed * DistanceInSteps(next, goal), grid.IndexOf(next)});
                std::push_heap(_open.begin(), _open.end());
            }
        }
    }
}

}  // namespace engine
