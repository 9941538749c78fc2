/*
 * Holds the state of one run and drives its frames. `RunFrame` handles host events, moves the
 * clock, then runs scheduled work and component hooks in a fixed order, and leaves collection and
 * scene changes to the end. `Time`, `Random`, `Scenes` and `RunScoped` reach their state through
 * `World::current()`, so they work only between the constructor setting `running` and the
 * destructor clearing it.
 */
#include "engine/scene/World.h"

#include <utility>

#include "engine/content/Assets.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/Registry.h"
#include "engine/host/Host.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

World* running = nullptr;

}  // namespace

Time::State& Time::state() {
    return World::current()._time;
}

void* detail::RunScopedValue(std::size_t typeNumber, void* (*create)(), void (*destroy)(void*)) {
    World& world = World::current();
    if (typeNumber >= world._valueByType.size()) {
        world._valueByType.resize(typeNumber + 1);
    }
    if (!world._valueByType[typeNumber]) {
        // `create` may itself ask for other run-scoped values and resize the vector, so the slot
        // is looked up again afterwards. A value requested by a constructor is listed before its
        // user and so destroyed after it.
        void* value = create();
        world._valueByType[typeNumber] = value;
        world._values.push_back({typeNumber, destroy});
    }
    return world._valueByType[typeNumber];
}

World& World::current() {
    if (!running) [[unlikely]] {
        throw std::logic_error("no world is running");
    }
    return *running;
}

bool World::exists() {
    return running != nullptr;
}

World::World(Host& host, const Registry& registry, std::uint64_t seed)
    : _host(host),
      _assets(std::make_unique<Assets>(host.contentFolder, registry)),
      _lifeCycle(std::make_unique<LifeCycle>()),
      _scenes(std::make_unique<Scenes>(*_lifeCycle)) {
    // Throwing here leaves `running` on the other world, since this one's destructor does not run.
    if (running) {
        throw std::logic_error("another world is still running");
    }
    running = this;
    // Seeded before the systems start, so that their draws already follow the seed.
    Random::stream() = RandomStream(seed);
    registry.StartSystems();
}

World::~World() {
    _scenes->EndAll();
    _assets.reset();
    while (!_values.empty()) {
        // Taken off the list before it is destroyed, because a destructor may create further
        // run-scoped values; the loop goes on until those are gone too.
        const Value value = _values.back();
        _values.pop_back();
        value.destroy(_valueByType[value.typeNumber]);
        _valueByType[value.typeNumber] = nullptr;
    }
    running = nullptr;
}

void World::Start() {
    const ProjectSettings& project = ProjectSettings::current();
    if (!project.installers.empty()) {
        // Comes before the first scene, whose container has the project container as its parent.
        _scenes->InstallProject(_assets->LoadTemplate(project.installers));
    }
    _scenes->LoadNow(project.firstScene);
}

void World::RunFrame(float seconds) {
    // Events are polled even while paused, or the one that ends the pause would not arrive. After
    // a quit no more are taken.
    while (const std::optional<HostEvent> event = _hasQuit ? std::nullopt : _host.PollEvent()) {
        Handle(*event);
    }
    if (_paused || _hasQuit) {
        return;
    }

    Time::State& time = _time;
    // The limit applies before the scale: a frame of 0.5 s at scale 2 gives an unscaled 0.1 and a
    // game delta of 0.2.
    time.unscaledDelta = seconds > 0 ? std::min(seconds, Time::kLongestFrame) : 0;
    time.delta = time.unscaledDelta * time.scale;
    time.unscaledTime += time.unscaledDelta;
    time.time += time.delta;
    ++time.frame;

    Run(Phase::Input);
    _lifeCycle->RunFirstFrames();
    StepPhysics();
    _lifeCycle->Run(kFrameHook);
    for (const Phase phase :
         {Phase::Routines, Phase::Tweens, Phase::Agents, Phase::Animators, Phase::Particles}) {
        Run(phase);
    }
    _lifeCycle->Run(kLateFrameHook);
    for (const Phase phase : {Phase::Camera, Phase::Sound, Phase::Draw, Phase::EndOfFrame}) {
        Run(phase);
    }
    _lifeCycle->Collect();
    // Comes last, when no hook or phase of this frame is still to run on the old scene.
    _scenes->Advance();
}

void World::StepPhysics() {
    Time::State& time = _time;
    // With 0.005 s left over and a delta of 0.05, two steps run and 0.015 stays for the next
    // frame, a `physicsStepShare` of 0.75. At time scale 0 no step runs, but interpolation still
    // does.
    for (time.sincePhysicsStep += time.delta; time.sincePhysicsStep >= Time::kPhysicsStep;
         time.sincePhysicsStep -= Time::kPhysicsStep) {
        time.inPhysicsStep = true;
        _lifeCycle->Run(kPhysicsStepHook);
        Run(Phase::PhysicsStep);
        Run(Phase::Simulation);
        time.inPhysicsStep = false;
    }
    Run(Phase::Interpolation);
}

void World::Quit() {
    // The flag is set before the broadcast, so a `Quit` from inside a hook returns at once and the
    // hooks run only once.
    if (!std::exchange(_hasQuit, true)) {
        _lifeCycle->Broadcast(&Component::OnAppQuit);
    }
}

void World::Schedule(Phase phase, std::function<void()> work) {
    _work[static_cast<std::size_t>(phase)].push_back(std::move(work));
}

void World::Handle(const HostEvent& event) {
    onHostEvent.Invoke(event);
    // A pause event that repeats the current state is not broadcast again; focus works the same
    // way.
    if (const auto* pause = std::get_if<PauseEvent>(&event); pause && pause->paused != _paused) {
        _paused = pause->paused;
        _lifeCycle->Broadcast([this](Component& component) { component.OnAppPause(_paused); });
    } else if (const auto* focus = std::get_if<FocusEvent>(&event); focus && focus->focused != _focused) {
        _focused = focus->focused;
        _lifeCycle->Broadcast([this](Component& component) { component.OnAppFocus(_focused); });
    } else if (std::holds_alternative<QuitEvent>(event)) {
        Quit();
    }
}

void World::Run(Phase phase) {
    // By index: work may start a system that schedules more.
    const auto& work = _work[static_cast<std::size_t>(phase)];
    // The size is read on each pass, so work added to this phase meanwhile still runs in this
    // call.
    for (std::size_t i = 0; i < work.size(); ++i) {
        Guarded(_lifeCycle->keptStage(), work[i]);
    }
}

}  // namespace engine
