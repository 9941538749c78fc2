#include "engine/routine/RoutineScheduler.h"

#include "engine/scene/World.h"

namespace engine {

RoutineScheduler::RoutineScheduler() {
    World& world = World::current();
    world.Schedule(Phase::PhysicsStep, [this] { Resume(RoutineTask::Pass::PhysicsStep); });
    world.Schedule(Phase::Routines, [this] { Resume(RoutineTask::Pass::Frame); });
    world.Schedule(Phase::EndOfFrame, [this] {
        Resume(RoutineTask::Pass::EndOfFrame);
        Sweep();
    });
}

RoutineScheduler::~RoutineScheduler() {
    // The locals of a routine may reach for the scheduler as they are destroyed.
    std::exchange(_tasks, {});
}

RoutineTask& RoutineScheduler::Add(std::unique_ptr<RoutineTask> task) {
    return *_tasks.emplace_back(std::move(task));
}

void RoutineScheduler::StopAllOf(Owner owner) {
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        if (_tasks[i]->owner() == owner) {
            _tasks[i]->Stop();
        }
    }
}

void RoutineScheduler::Resume(RoutineTask::Pass pass) {
    // A wait that begins during this pass does not end in it.
    const std::uint64_t lastWait = RoutineTask::lastWaitNumber();
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        if (_tasks[i]->waitNumber() <= lastWait) {
            _tasks[i]->Poll(pass);
        }
    }
}

void RoutineScheduler::Sweep() {
    // The ended ones are freed last, when the list is whole again, since that runs destructors of game code.
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (auto& task : _tasks) {
        if (!task->active()) {
            ended.push_back(std::move(task));
        }
    }
    std::erase(_tasks, nullptr);
}

}  // namespace engine
