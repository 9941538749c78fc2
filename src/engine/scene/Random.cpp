/*
 * Steps a 64-bit state and mixes it into each draw; floats, ranges and points are built on these
 * draws, so the same seed and order of calls give the same results.
 */
#include "engine/scene/Random.h"

#include "engine/scene/RunScoped.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

float RandomStream::Value() {
    // The top 24 bits fit a float's precision exactly, so the largest result is 1 - 2^-24 and
    // cannot round up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

float RandomStream::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) {
        return min;
    }
    // Range(5, 2) has a span of -3, so the step is 0 to 2 and the result 5, 4 or 3.
    const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

Vector2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The square root evens out the points by area; without it they would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomStream::InsideUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float ring = std::sqrt(1 - height * height);
    return Vector3(ring * std::cos(angle), height, ring * std::sin(angle)) * std::cbrt(Value());
}

RandomStream& Random::stream() {
    struct WorldStream : RandomStream {};
    return RunScoped<WorldStream>();
}

}  // namespace engine
