#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// A seeded stream of random numbers, the same on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// From 0 up to 1.
    float Value();
    float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` when the two are equal.
    int Range(int min, int max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// The running world's stream: the same seed and the same input give the same game. What is only drawn must
/// use a stream of its own, or a run with pictures would differ from one without.
class Random {
public:
    static RandomStream& stream();

    static float Value() { return stream().Value(); }
    static float Range(float min, float max) { return stream().Range(min, max); }
    static int Range(int min, int max) { return stream().Range(min, max); }
    static Vector2 InsideUnitCircle() { return stream().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return stream().InsideUnitSphere(); }
};

}  // namespace engine
