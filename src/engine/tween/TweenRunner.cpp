/*
 * Owns the running timelines and steps them from three phases of the world, one for each update
 * type. Add appends, Release empties a slot without closing the gap, and Sweep closes the gaps
 * after the normal step, so indices stay valid while ForEach is walking the list.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

TweenRunner::TweenRunner() {
    World& world = World::current();
    world.Schedule(Phase::PhysicsStep, [this] { Step(UpdateType::Fixed); });
    world.Schedule(Phase::Tweens, [this] {
        Step(UpdateType::Normal);
        Sweep();
    });
    world.Schedule(Phase::Camera, [this] { Step(UpdateType::Late); });
}

TweenRunner::~TweenRunner() {
    // What a callback captured may reach for the runner as it is destroyed.
    std::exchange(_timelines, {});
}

TweenRunner& TweenRunner::current() {
    return RunScoped<TweenRunner>();
}

Timeline& TweenRunner::Add(std::unique_ptr<Timeline> timeline) {
    if (timeline->owner().identity() == Identity{}) {
        LogError("A tween was started without an owner and will never play; owners derive from Referable");
    }
    // The reference survives growth of the vector, because the timeline itself lives on the heap
    // and just its pointer moves.
    return *_timelines.emplace_back(std::move(timeline));
}

std::unique_ptr<Timeline> TweenRunner::Release(const Timeline& timeline) {
    const auto held = [&](const auto& other) { return other.get() == &timeline; };
    // The search runs from the newest backwards. The timeline must be held here, as the result is
    // dereferenced unchecked; moving it out leaves the null that ForEach skips.
    return std::move(*std::find_if(_timelines.rbegin(), _timelines.rend(), held));
}

void TweenRunner::Step(UpdateType type) {
    const float gameSeconds = Time::deltaTime();
    // Fixed steps pass the same delta for both clocks, so unscaled tweens advance by it too.
    const float realSeconds = type == UpdateType::Fixed ? gameSeconds : Time::unscaledDeltaTime();
    ForEach([=](Timeline& timeline) {
        if (timeline.updateType() == type) {
            timeline.Step(gameSeconds, realSeconds);
        }
    });
}

void TweenRunner::Sweep() {
    // The ended ones are freed last, when the list is whole again, since that runs destructors of game code.
    std::vector<std::unique_ptr<Timeline>> ended;
    for (auto& timeline : _timelines) {
        if (timeline && timeline->ended()) {
            ended.push_back(std::move(timeline));
        }
    }
    std::erase(_timelines, nullptr);
}

}  // namespace engine
