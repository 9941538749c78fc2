#pragma once

#include <optional>

#include "core/Engine.h"
#include "engine/navigation/Grid.h"

namespace minnow {

/// Snaps a position to where fishes can swim.
class BFSNodeFinder {
public:
    explicit BFSNodeFinder(Vector3 targetPosition) : targetPosition(targetPosition) {}

    /// The centre of the walkable node that is the fewest steps away; without one, the target itself.
    Vector3 GetNearestWalkableNode() const;

    Vector3 targetPosition;

private:
    static std::optional<GridNode> BFS(const Grid& grid, const GridNode& startNode);
};

}  // namespace minnow
