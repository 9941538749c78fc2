/*
 * Evaluates a cubic curve through keys sorted by time. Read refuses keys that do not rise, which
 * the search and the slopes depend on.
 */
#include "engine/content/Curve.h"

#include "engine/content/Codecs.h"

namespace engine {
namespace {

float Slope(Vector2 from, Vector2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

// The harmonic mean of the slopes on both sides, level at a peak, is what keeps the curve from overshooting.
float Tangent(const std::vector<Vector2>& keys, std::size_t index) {
    // Evaluate gets here only between two keys, so keys[1] exists.
    if (index == 0) {
        return Slope(keys[0], keys[1]);
    }
    const float before = Slope(keys[index - 1], keys[index]);
    const float after = index + 1 < keys.size() ? Slope(keys[index], keys[index + 1]) : before;
    // Slopes 1 and 3 give 1.5. Slopes of opposite sign, or a flat one, give 0, which also avoids
    // dividing by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Vector2> keys)
    : _keys(keys.empty() ? nullptr : std::make_shared<const std::vector<Vector2>>(std::move(keys))) {}

void Curve::Read(const Reader& reader) {
    std::vector<Vector2> keys;
    ReadValue(reader, keys);
    // Equal times are refused as well, since they would make a span of zero.
    if (std::ranges::adjacent_find(keys, std::greater_equal(), [](Vector2 key) { return key.x; }) !=
        keys.end()) {
        reader.Fail("expected keys whose times rise");
    }
    *this = Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (!_keys) {
        return time;
    }
    const std::vector<Vector2>& keys = *_keys;
    // Finds the first key later than the time, so a time exactly on a key starts that key's
    // stretch.
    const auto next = std::ranges::upper_bound(keys, time, std::less(), [](Vector2 key) { return key.x; });
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().y : keys.back().y;
    }
    const std::size_t index = next - keys.begin() - 1;
    const Vector2 from = keys[index];
    const float span = next->x - from.x;
    const float t = (time - from.x) / span;
    // For keys (0, 0) and (2, 4) at time 0.5, t is 0.25. The first part gives 0.625 and the
    // tangents add 0.375, which makes 1, on the straight line.
    return from.y + (next->y - from.y) * t * t * (3 - 2 * t) +
           span * t * (1 - t) * ((1 - t) * Tangent(keys, index) - t * Tangent(keys, index + 1));
}

}  // namespace engine
