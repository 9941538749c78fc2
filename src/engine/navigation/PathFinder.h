#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/Grid.h"

namespace engine {

/// Finds ways across a grid. It keeps its working memory, so that a search allocates nothing.
class PathFinder {
public:
    /// Fills `corners` with the points to pass, the last one first. The way ends at `to`, or at the nearest
    /// point to it that can be reached; from unwalkable ground it leads to walkable ground first.
    /// It is empty when nothing is walkable.
    void Find(const Grid& grid, Vector2 from, Vector2 to, std::vector<Vector2>& corners);

private:
    struct Visit {
        std::uint32_t search = 0;  // the rest is stale unless this is the current search
        int previous = 0;
        float cost = 0;  // in nodes, from the start
        bool settled = false;
    };
    struct Candidate {
        float estimate;
        int index;

        bool operator<(const Candidate& other) const { return estimate > other.estimate; }
    };

    void Search(const Grid& grid, Vector2Int start, Vector2Int goal);

    std::vector<Visit> _visits;
    std::vector<Candidate> _open;  // a heap
    std::uint32_t _search = 0;
};

}  // namespace engine
