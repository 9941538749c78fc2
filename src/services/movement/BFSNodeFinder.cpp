/*
 * Finds a walkable node by searching outward from the grid node nearest to the target position.
 * With no active grid, or no walkable node within reach, the position comes back unchanged.
 */
#include "services/movement/BFSNodeFinder.h"

#include <queue>
#include <unordered_set>

#include "engine/navigation/NavigationGrid.h"

namespace minnow {

Vector3 BFSNodeFinder::GetNearestWalkableNode() const {
    const Ref<NavigationGrid> active = NavigationGrid::active();
    const auto node = active ? BFS(active->grid(), active->GetNearest(targetPosition)) : std::nullopt;
    return node ? node->worldPosition() : targetPosition;
}

std::optional<GridNode> BFSNodeFinder::BFS(const Grid& grid, const GridNode& startNode) {
    // The usual case, and not worth a queue.
    if (startNode.walkable) {
        return startNode;
    }
    std::queue<GridNode> queue({startNode});
    // Nodes are marked when queued, not when taken out, so one reached from two neighbours is
    // queued once and the search ends even on a grid full of loops.
    std::unordered_set<int> visited{startNode.index};
    for (; !queue.empty(); queue.pop()) {
        // Nodes leave the queue in order of their steps from the start, so the first walkable one
        // is the nearest in steps.
        if (queue.front().walkable) {
            return queue.front();
        }
        // The front is popped only after this call; pushing onto the queue's deque leaves the
        // reference to it valid.
        grid.ForEachConnection(queue.front(), [&](const GridNode& neighbour) {
            if (visited.insert(neighbour.index).second) {
                queue.push(neighbour);
            }
        });
    }
    return std::nullopt;
}

}  // namespace minnow
