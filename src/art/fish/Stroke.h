#pragma once

#include "engine/base/Math.h"

namespace minnow {

/// The beat of a fish's tail, worked out from where the fish is seen from one frame to the next.
class Stroke {
public:
    /// Fishes of different seeds are out of step.
    explicit Stroke(unsigned seed) : _phase(static_cast<float>(seed % 64) * 2.4f) {}

    /// `leastEffort` makes it beat harder than its speed calls for. A longer fish beats more slowly.
    void Follow(engine::Vector3 position, engine::Vector3 forward, double now, float length,
                float leastEffort);

    /// Radians.
    float phase() const { return _phase; }
    /// 0 when it hovers, 1 when it swims flat out.
    float effort() const { return _effort; }
    /// From -1 in a hard turn to the left to 1 in one to the right.
    float turn() const { return _turn; }

private:
    float _phase;
    float _effort = 0;
    float _turn = 0;
    engine::Vector3 _position;
    float _heading = 0;  // degrees
    double _seenAt = -1;
};

}  // namespace minnow
