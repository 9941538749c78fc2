#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A circle on the plane.
struct Circle {
    Vector2 center;
    float radius = 0;
};

/// Finds the circles near a place without looking at all of them.
class SpatialHash {
public:
    void Build(std::span<const Circle> circles);

    /// Calls `visit(index, circle)` once for each circle that overlaps `area`.
    template <class Visitor>
    void ForEachOverlapping(const Circle& area, Visitor&& visit) const {
        const auto visitBucket = [&](int bucket) {
            for (int i = _starts[bucket]; i < _starts[bucket + 1]; ++i) {
                const Entry& entry = _entries[i];
                const float reach = area.radius + entry.circle.radius;
                if (SqrLength(entry.circle.center - area.center) <= reach * reach) {
                    visit(entry.index, entry.circle);
                }
            }
        };
        const Vector2Int first = CellAt(area.center - (area.radius + kLargeRadius));
        const Vector2Int last =
            glm::min(CellAt(area.center + (area.radius + kLargeRadius)), first + kSide - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                visitBucket(BucketOf({x, y}));
            }
        }
        visitBucket(kLargeBucket);
    }

private:
    static constexpr float kCellSize = 4;
    static constexpr int kSide = 64;  // cells this far apart share a bucket
    // The few larger circles are offered to every query, so that they do not widen all of them.
    static constexpr float kLargeRadius = 1.5f;
    static constexpr int kLargeBucket = kSide * kSide;

    struct Entry {
        Circle circle;
        int index;
    };

    static Vector2Int CellAt(Vector2 point) { return glm::floor(point / kCellSize); }
    static int BucketOf(Vector2Int cell) { return (cell.y & (kSide - 1)) * kSide + (cell.x & (kSide - 1)); }

    std::vector<int> _starts = std::vector<int>(kLargeBucket + 2);  // each bucket's first entry
    std::vector<Entry> _entries;
};

}  // namespace engine
