#pragma once

#include <optional>

#include "core/Engine.h"
#include "engine/scene/Random.h"

namespace minnow {

/// How a person's thumb follows the way that they want to go: it lags, swings past and comes back, and never
/// quite holds still. A bot without a reaction time steers as it wishes.
class Aim {
public:
    Aim(std::optional<double> reactionTime, std::uint64_t seed);

    /// The tilt that the thumb gives the stick while its owner wishes for `wish`, both of length 1 or less.
    Vector2 Follow(Vector2 wish, double now);

private:
    float _stiffness = 0;   // per second: how soon the thumb swings over
    float _wander = 0;      // radians that the heading strays by, typically
    float _wanderTime = 0;  // seconds that a stray lasts
    RandomStream _random;
    std::optional<double> _lastTime;
    Vector2 _tilt;
    Vector2 _speed;
    float _stray = 0;  // radians
};

}  // namespace minnow
