/*
 * Turns a floor plan into a signed distance field, negative in water, and traces closed lines of
 * equal depth through it. Depth blends the distances to all areas and passages, then carves out
 * the islands. Contours samples it on a grid, notes where the line crosses the sides of cells, and
 * lets Chain link these crossings into loops, which Simplified thins out. The direction of the
 * loops carries meaning: EnclosesRock tells islands from outer shores by it.
 */
#include "art/scenery/Shore.h"

#include <map>

namespace minnow {
namespace {

constexpr float kFar = 1e6f;
constexpr float kJoinRadius = 1.2f;  // units over which the corner between two regions is rounded
constexpr float kTraceCell = 0.5f;
constexpr float kTraceTolerance = 0.03f;  // units by which a contour may stray to save points

// Differs from a plain minimum only where a and b are less than 1.2 apart, and then goes below
// both. Equal values lose 0.3, values 0.6 apart lose 0.075. A start value of kFar therefore leaves
// the first region as it is.
float SmoothMin(float a, float b) {
    const float closeness = std::max(kJoinRadius - std::abs(a - b), 0.0f) / kJoinRadius;
    return std::min(a, b) - closeness * closeness * kJoinRadius / 4;
}

/// Negative inside.
float SignedDistance(Vector2 point, const Contour& contour) {
    float nearest = kFar;
    bool inside = false;
    Vector2 from = contour.back();
    for (const Vector2& to : contour) {
        nearest = std::min(nearest, DistanceToSegment(point, from, to));
        // Counts the sides crossed by a ray towards greater x; an odd number means inside.
        // Comparing one end strictly and the other not counts a corner at the ray's height once,
        // and keeps level sides out of the division.
        if ((from.y > point.y) != (to.y > point.y)) {
            inside ^= point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y));
        }
        from = to;
    }
    return inside ? -nearest : nearest;
}

// Stretches a chord from the last kept point until some point between strays from it, then keeps
// the point before the chord's end. For (0, 0), (0.5, 0), (1, 0), (1, 0.5), the chord to the last
// point misses (1, 0) by 0.45, so (1, 0) is kept and (0.5, 0) dropped. The modulo lets the last
// chord close the loop.
Contour Simplified(const Contour& contour) {
    Contour kept{contour.front()};
    std::size_t anchor = 0;
    for (std::size_t end = 2; end <= contour.size(); ++end) {
        const auto strays = [&](Vector2 point) {
            return DistanceToSegment(point, contour[anchor], contour[end % contour.size()]) > kTraceTolerance;
        };
        if (std::ranges::any_of(std::span(contour).subspan(anchor + 1, end - anchor - 1), strays)) {
            anchor = end - 1;
            kept.push_back(contour[anchor]);
        }
    }
    return kept;
}

/// Where a contour crosses the side of a cell, and the side that it crosses next.
struct Crossing {
    Vector2 point;
    std::pair<int, int> next;
};
/// A side is named by its two nodes: the one in the water, then the one in the rock.
using Crossings = std::map<std::pair<int, int>, Crossing>;

std::vector<Contour> Chain(Crossings crossings) {
    std::vector<Contour> contours;
    while (!crossings.empty()) {
        Contour contour;
        // Taking each crossing out as it is visited ends the walk once it is back at its start,
        // and leaves the other loops for the next round.
        for (auto at = crossings.begin(); at != crossings.end();) {
            const Crossing crossing = crossings.extract(at).mapped();
            contour.push_back(crossing.point);
            at = crossings.find(crossing.next);
        }
        if (contour = Simplified(contour); contour.size() >= 3) {
            contours.push_back(std::move(contour));
        }
    }
    return contours;
}

}  // namespace

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    // The lower limit covers segments without length, which act as a point. A passage whose ends
    // coincide thus becomes a round pool.
    const float share = Clamp01(glm::dot(point - from, along) / std::max(SqrLength(along), 1e-9f));
    return glm::distance(point, from + along * share);
}

bool EnclosesRock(const Contour& contour) {
    float area = 0;
    Vector2 from = contour.back();
    for (const Vector2& to : contour) {
        // Sums twice the signed area. The square (0, 0), (1, 0), (1, 1), (0, 1) gives 2: water on
        // the left is water inside. Run the other way round it gives -2, so the rock is inside.
        area += from.x * to.y - to.x * from.y;
        from = to;
    }
    return area < 0;
}

std::vector<float> CrossingsAt(const Contour& contour, float z) {
    std::vector<float> crossings;
    Vector2 from = contour.back();
    for (const Vector2& to : contour) {
        if ((from.y > z) != (to.y > z)) {
            crossings.push_back(glm::mix(from.x, to.x, (z - from.y) / (to.y - from.y)));
        }
        from = to;
    }
    // Sides come in contour order, but callers pair neighbours as entry and exit. A closed line
    // crosses any z an even number of times.
    std::ranges::sort(crossings);
    return crossings;
}

Shore::Shore(const FloorPlan& plan) : _passages(plan.passages) {
    Vector2 low(kFar);
    Vector2 high(-kFar);
    const auto takeIn = [&](Vector2 point, float radius) {
        low = glm::min(low, point - radius);
        high = glm::max(high, point + radius);
    };
    for (const Region& area : plan.areas) {
        for (const Vector2& point : _areas.emplace_back(area.Edge())) {
            // The margin leaves room for the water that SmoothMin adds where regions join. Islands
            // only take water away, so they don't widen the bounds.
            takeIn(point, kJoinRadius);
        }
    }
    for (const Passage& passage : _passages) {
        takeIn(passage.from, passage.width / 2 + kJoinRadius);
        takeIn(passage.to, passage.width / 2 + kJoinRadius);
    }
    for (const Region& island : plan.islands) {
        _islands.push_back(island.Edge());
    }
    _bounds = {low, high - low};
}

float Shore::Depth(Vector2 point) const {
    float depth = kFar;
    for (const Contour& area : _areas) {
        depth = SmoothMin(depth, SignedDistance(point, area));
    }
    for (const Passage& passage : _passages) {
        depth = SmoothMin(depth, DistanceToSegment(point, passage.from, passage.to) - passage.width / 2);
    }
    // Islands come last, or a passage would cut through them. Negating turns the minimum into a
    // maximum: 2 units inside an island, in water that would be 5 deep, -SmoothMin(5, -2) gives 2,
    // which is rock.
    for (const Contour& island : _islands) {
        depth = -SmoothMin(-depth, SignedDistance(point, island));
    }
    return depth;
}

Vector2 Shore::Inland(Vector2 point) const {
    const Vector2 x{0.2f, 0};
    const Vector2 z{0, 0.2f};
    return Normalized(Vector2(Depth(point + x) - Depth(point - x), Depth(point + z) - Depth(point - z)));
}

// Marching squares.
std::vector<Contour> Shore::Contours(float depth) const {
    // Keeps the grid's border nodes dry, so that every line closes within the grid.
    const float margin = std::max(depth, 0.0f) + kTraceCell;
    const Vector2Int nodes = Vector2Int((_bounds.size + 2 * margin) / kTraceCell) + 2;
    const auto pointOf = [&](int node) {
        return _bounds.min() - margin + Vector2(node % nodes.x, node / nodes.x) * kTraceCell;
    };
    std::vector<float> depths;
    for (int node = 0; node < nodes.x * nodes.y; ++node) {
        // Depth changes no faster than distance, so far from the line its sign is known from the neighbour.
        const bool far = node % nodes.x > 0 && std::abs(depths.back()) > 3 * kTraceCell;
        // A skipped value is a lower limit in size: 5 is followed by 4.5, 4 and so on down to 1.5,
        // after which depth is measured again. Skipped values stay at 1 or more, too far from the
        // line for a side of 0.5 to cross it, so none gets into a crossing.
        depths.push_back(far ? MoveTowards(depths.back(), 0, kTraceCell) : Depth(pointOf(node)) - depth);
    }

    Crossings crossings;
    // Cells that wrap from a row's end to the next row's start have only dry corners and yield
    // nothing. The bound leaves out the last of them, which would read past the final node.
    for (int cell = 0; cell < nodes.x * (nodes.y - 1) - 1; ++cell) {
        const std::array corners{cell, cell + 1, cell + 1 + nodes.x, cell + nodes.x};
        const auto corner = [&](int i) { return corners[i % 4]; };
        for (int side = 0; side < 4; ++side) {
            const int wet = corner(side);
            const int dry = corner(side + 1);
            // Going round the corners, only a step from wet to dry starts a line. The neighbouring
            // cell walks the same side the other way, so each crossing is stored once.
            if (depths[wet] >= 0 || depths[dry] < 0) {
                continue;
            }
            int exit = side + 1;
            // Stops at the next wet corner, at the latest the one it started from. With two wet
            // corners on a diagonal, this cuts off each dry one and joins the water across the
            // cell.
            while (depths[corner(exit + 1)] >= 0) {
                ++exit;
            }
            // Depths of -0.2 and 0.3 give 0.4, a point 0.2 units from the wet node on a side of
            // 0.5. Wet is below 0 and dry is not, so the divisor can't be 0.
            const float share = depths[wet] / (depths[wet] - depths[dry]);
            crossings[{wet, dry}] = {glm::mix(pointOf(wet), pointOf(dry), share),
                                     {corner(exit + 1), corner(exit)}};
        }
    }
    return Chain(std::move(crossings));
}

}  // namespace minnow
