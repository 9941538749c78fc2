#pragma once

#include <cstdint>

namespace engine {

/// The clock of the running world, in seconds. Game time follows the time scale; real time does not. Each
/// world keeps its own, so a new run starts at zero.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame counts as this long.
    static constexpr float kLongestFrame = 0.1f;

    /// The game time of this frame; inside a physics step, `kPhysicsStep`.
    static float deltaTime() { return state().inPhysicsStep ? kPhysicsStep : state().delta; }
    static float unscaledDeltaTime() { return state().unscaledDelta; }
    static double time() { return state().time; }
    static double unscaledTime() { return state().unscaledTime; }
    static std::int64_t frameCount() { return state().frame; }
    static float timeScale() { return state().scale; }
    /// Takes effect from the next frame. Below 0 counts as 0.
    static void setTimeScale(float scale) { state().scale = scale > 0 ? scale : 0; }
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    static float physicsStepShare() { return static_cast<float>(state().sincePhysicsStep / kPhysicsStep); }

private:
    friend class World;

    struct State {
        double time = 0;
        double unscaledTime = 0;
        double sincePhysicsStep = 0;
        std::int64_t frame = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        bool inPhysicsStep = false;
    };

    /// The running world's. Throws while no world runs.
    static State& state();
};

}  // namespace engine
