#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/host/HostEvent.h"
#include "engine/scene/RunScoped.h"
#include "engine/scene/Time.h"

namespace engine {

class Assets;
class Host;
class LifeCycle;
class Registry;
class Scenes;

/// The places in a frame where systems run, in order.
enum class Phase {
    Input,  // after the host's events
    // Here: OnFirstFrame. Then, for each physics step: OnPhysicsStep, and the next two.
    PhysicsStep,
    Simulation,
    Interpolation,  // once a frame, after the steps
    // Here: OnFrame.
    Routines,
    Tweens,
    Agents,
    Animators,
    Particles,
    // Here: OnLateFrame.
    Camera,
    Sound,
    Draw,
    EndOfFrame,
    // Here: destruction, and a change of scene.
};

/// One run of the game over a host. It owns all state, so a test can quit and start again in one process.
/// Only one exists at a time.
class World {
public:
    static World& current();
    static bool exists();

    /// Starts with an empty scene. `host` and `registry` must outlive the world.
    World(Host& host, const Registry& registry, std::uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Takes everything down without `OnAppQuit`: to the saves, as if the process had been killed.
    ~World();

    /// Installs the project and loads its first scene. Throws `ContentError`.
    void Start();
    /// Takes the host's events and, unless the application is paused or has quit, runs one frame.
    void RunFrame(float seconds);
    /// Runs `OnAppQuit`, once. No frames run afterwards.
    void Quit();
    bool hasQuit() const { return _hasQuit; }
    bool isPaused() const { return _paused; }

    Host& host() const { return _host; }
    Assets& assets() const { return *_assets; }
    Scenes& scenes() const { return *_scenes; }
    LifeCycle& lifeCycle() const { return *_lifeCycle; }

    /// Runs `work` in that phase of every frame, for the rest of the run. For `RunScoped` systems.
    void Schedule(Phase phase, std::function<void()> work);

    /// Every event of the host, before the engine acts on it.
    Event<const HostEvent&> onHostEvent;

private:
    friend void* detail::RunScopedValue(std::size_t, void* (*)(), void (*)(void*));
    friend class Time;

    struct Value {
        std::size_t typeNumber;
        void (*destroy)(void*);
    };

    void Handle(const HostEvent& event);
    void StepPhysics();
    void Run(Phase phase);

    Host& _host;
    std::unique_ptr<Assets> _assets;
    std::unique_ptr<LifeCycle> _lifeCycle;
    std::unique_ptr<Scenes> _scenes;
    Time::State _time;
    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> _work;
    std::vector<void*> _valueByType;
    std::vector<Value> _values;  // in order of creation
    bool _paused = false;
    bool _focused = true;
    bool _hasQuit = false;
};

}  // namespace engine
