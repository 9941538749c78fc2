#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Reader;

/// A smooth line through keys of (time, value) that never overshoots them, level beyond the first and last.
/// Content writes `[[0, 0], [0.3, 1], [1, 0]]`. Two keys give a straight line; none give the time itself.
class Curve {
public:
    Curve() = default;
    /// The times must rise.
    explicit Curve(std::vector<Vector2> keys);

    void Read(const Reader& reader);
    float Evaluate(float time) const;
    bool empty() const { return !_keys; }
    /// The time of the last key.
    float duration() const { return _keys ? _keys->back().x : 1; }

private:
    std::shared_ptr<const std::vector<Vector2>> _keys;  // shared, so that a copy costs nothing
};

}  // namespace engine
