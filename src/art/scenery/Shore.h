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
    /// The closed lines of that depth: each runs with the water on its left.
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
/// Whether one of a shore's contours has the rock on its inside, as an island's has.
bool EnclosesRock(const Contour& contour);
/// Each x at which the contour crosses that z, from west to east.
std::vector<float> CrossingsAt(const Contour& contour, float z);

}  // namespace minnow
