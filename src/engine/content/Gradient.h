#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

class Reader;

/// Colours blended over 0 to 1. Content writes one colour, evenly spaced ones as `[F0364E, 4CC42A]`, or
/// stops as `[[0, F0364E], [0.8, 4CC42A]]`. With no stops it is white.
class Gradient {
public:
    struct Stop {
        float at = 0;
        Color color;
    };

    Gradient() = default;
    /// The stops must be in order.
    explicit Gradient(std::vector<Stop> stops);

    void Read(const Reader& reader);
    Color Evaluate(float at) const;
    bool empty() const { return !_stops; }

private:
    std::shared_ptr<const std::vector<Stop>> _stops;  // shared, so that a copy costs nothing
};

}  // namespace engine
