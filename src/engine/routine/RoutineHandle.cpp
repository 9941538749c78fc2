/*
 * Reaches a task through its identity, looked up afresh on each call, so a handle may outlive its
 * task and then does nothing.
 */
#include "engine/routine/RoutineHandle.h"

#include "engine/routine/RoutineTask.h"

namespace engine {

RoutineHandle::RoutineHandle(const RoutineTask& task) : _identity(task.identity()) {}

RoutineHandle RoutineHandle::SetLink(Owner other) const {
    if (RoutineTask* routine = task()) {
        routine->setLink(other);
    }
    return *this;
}

void RoutineHandle::Stop() const {
    if (RoutineTask* routine = task()) {
        routine->Stop();
    }
}

void RoutineHandle::Pause() const {
    if (RoutineTask* routine = task()) {
        routine->setPaused(true);
    }
}

void RoutineHandle::Resume() const {
    if (RoutineTask* routine = task()) {
        routine->setPaused(false);
    }
}

bool RoutineHandle::active() const {
    // An ended task can still be found until the scheduler sweeps it, so its own state counts too.
    return task() && task()->active();
}

bool RoutineHandle::running() const {
    return active() && !task()->paused();
}

bool RoutineHandle::paused() const {
    return active() && task()->paused();
}

RoutineTask* RoutineHandle::task() const {
    // The cast holds because a non-empty identity here comes only from a RoutineTask.
    return static_cast<RoutineTask*>(_identity.target());
}

}  // namespace engine
