#include "engine/navigation/SpatialHash.h"

#include <numeric>

namespace engine {

void SpatialHash::Build(std::span<const Circle> circles) {
    const auto bucketFor = [](const Circle& circle) {
        return circle.radius > kLargeRadius ? kLargeBucket : BucketOf(CellAt(circle.center));
    };
    std::fill(_starts.begin(), _starts.end(), 0);
    for (const Circle& circle : circles) {
        ++_starts[bucketFor(circle)];
    }
    // Each bucket's mark stands at its end, and filling it from the back leaves it at its start.
    std::partial_sum(_starts.begin(), _starts.end(), _starts.begin());
    _entries.resize(circles.size());
    for (int index = 0; const Circle& circle : circles) {
        _entries[--_starts[bucketFor(circle)]] = {circle, index++};
    }
}

}  // namespace engine
