/*
 * Plays a pattern as a queue of timed pulses, in which a gap is a pulse of strength 0. Begin
 * starts the first pulse and notes when it ends. Advance, scheduled in the sound phase, drops that
 * pulse once its time is up and begins the rest.
 */
#include "engine/haptics/Haptics.h"

#include "engine/host/Application.h"
#include "engine/host/Vibrator.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

Haptics& Haptics::current() {
    return RunScoped<Haptics>();
}

Haptics::Haptics() {
    World::current().Schedule(Phase::Sound, [this] { Advance(); });
}

void Haptics::Play(HapticPreset preset) {
    Begin(PatternOf(preset));
}

void Haptics::Vibrate() {
    static constexpr Pulse kBuzz[] = {{1, 0.4f}};
    Begin(kBuzz);
}

std::span<const Haptics::Pulse> Haptics::PatternOf(HapticPreset preset) {
    constexpr Pulse kGap{0, 0.05f};
    static const std::map<HapticPreset, std::vector<Pulse>> patterns{
        {HapticPreset::Selection, {{0.4f, 0.02f}}},
        {HapticPreset::Success, {{0.4f, 0.04f}, kGap, {1, 0.12f}}},
        {HapticPreset::Warning, {{1, 0.12f}, kGap, {0.5f, 0.05f}}},
        {HapticPreset::Failure, {{0.6f, 0.07f}, kGap, {0.6f, 0.07f}, kGap, {1, 0.15f}}},
        {HapticPreset::LightImpact, {{0.3f, 0.04f}}},
        {HapticPreset::MediumImpact, {{0.6f, 0.07f}}},
        {HapticPreset::HeavyImpact, {{1, 0.14f}}},
        {HapticPreset::RigidImpact, {{1, 0.03f}}},
        {HapticPreset::SoftImpact, {{0.25f, 0.14f}}},
    };
    return patterns.at(preset);
}

void Haptics::Begin(std::span<const Pulse> pattern) {
    // Only a view is kept, so the patterns must be static, and front() needs at least one pulse.
    // Replacing a running pattern does not invoke onPatternStopped.
    _pulses = pattern;
    _pulseEnd = Time::unscaledTime() + pattern.front().seconds;
    if (Vibrator* vibrator = Application::devices().vibrator) {
        vibrator->Vibrate(pattern.front().strength, pattern.front().seconds);
    }
}

void Haptics::Advance() {
    if (_pulses.empty() || Time::unscaledTime() < _pulseEnd) {
        return;
    }
    // One call drops one pulse, and the next is timed from now. Success therefore takes at least
    // 0.04 + 0.05 + 0.12 = 0.21 seconds, and longer when frames are slow.
    _pulses = _pulses.subspan(1);
    if (_pulses.empty()) {
        // The queue is already empty here, so a listener can start a new pattern without this call
        // overwriting it.
        onPatternStopped.Invoke();
    } else {
        Begin(_pulses);
    }
}

}  // namespace engine
