#pragma once

#include <span>

#include "engine/base/Event.h"

namespace engine {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// Plays short patterns on the host's vibrator. They take as long on a host that has none.
class Haptics {
public:
    static Haptics& current();

    Haptics();

    /// Starts at once, in place of any pattern that is running.
    void Play(HapticPreset preset);
    /// The device's plain, long buzz.
    void Vibrate();

    Event<> onPatternStopped;

private:
    struct Pulse {
        float strength;  // from 0 to 1
        float seconds;
    };

    static std::span<const Pulse> PatternOf(HapticPreset preset);
    void Begin(std::span<const Pulse> pattern);
    void Advance();

    std::span<const Pulse> _pulses;  // the running one, and those to come
    double _pulseEnd = 0;            // real time
};

}  // namespace engine
