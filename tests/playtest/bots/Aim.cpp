#include "playtest/bots/Aim.h"

#include <cmath>

namespace minnow {
namespace {

constexpr float kQuickness = 3;            // of the swing, against the reaction time
constexpr float kDamping = 0.45f;          // below 1 it swings past, by a sixth of the way at this
constexpr float kWanderAtReaction = 0.4f;  // radians of stray for each second of reaction
constexpr float kLongestStep = 0.1f;       // seconds; a longer gap is taken in several steps

/// A draw from the normal distribution, which the strays of a hand follow well enough.
float Normal(RandomStream& random) {
    const float nearZero = 1e-6f;
    return std::sqrt(-2 * std::log(std::max(random.Value(), nearZero))) * std::cos(2 * kPi * random.Value());
}

Vector2 Turned(Vector2 direction, float radians) {
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {direction.x * cos - direction.y * sin, direction.x * sin + direction.y * cos};
}

}  // namespace

Aim::Aim(std::optional<double> reactionTime, std::uint64_t seed) : _random(seed) {
    if (reactionTime && *reactionTime > 0) {
        const auto seconds = static_cast<float>(*reactionTime);
        _stiffness = kQuickness / seconds;
        _wander = kWanderAtReaction * seconds;
        _wanderTime = seconds;
    }
}

Vector2 Aim::Follow(Vector2 wish, double now) {
    if (_stiffness == 0) {
        return wish;
    }
    auto elapsed = static_cast<float>(now - _lastTime.value_or(now));
    _lastTime = now;
    for (; elapsed > 0; elapsed -= kLongestStep) {
        const float step = std::min(elapsed, kLongestStep);
        // The stray drifts back to none, and is pushed about at random.
        _stray +=
            -_stray / _wanderTime * step + _wander * std::sqrt(2 * step / _wanderTime) * Normal(_random);
        const Vector2 goal = Turned(wish, _stray);
        _speed += (_stiffness * _stiffness * (goal - _tilt) - 2 * kDamping * _stiffness * _speed) * step;
        _tilt += _speed * step;
    }
    return _tilt = ClampLength(_tilt, 1);
}

}  // namespace minnow
