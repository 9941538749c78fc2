#pragma once

#include "art/scenery/FloorPlan.h"

namespace minnow {

/// Where a plan's open water meets its rock, as a distance that is smooth wherever two regions join.
class Shore {
public:
    explicit Shore(const FloorPlan& plan);

    /// How far into the rock a point lies; negative in open water.
    float Depth(Vector2 point) const;
    /// The direction in which the depth grows.
    Vector2 Inland(Vector2 point) const;
    /// The closed lines of that depth: one round the whole level, and one in each island.
    std::vector<Contour> Contours(float depth) const;
    /// Holds all the open water.
    const Rect& bounds() const { return _bounds; }

private:
    std::vector<Contour> _areas;
    std::vector<Passage> _passages;
    std::vector<Contour> _islands;
    Rect _bounds;
};

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to);

}  // namespace minnow
