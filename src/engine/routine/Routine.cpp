/*
 * Starts routines on behalf of an owner and links awaited ones to their caller. A started routine
 * moves into a task that the scheduler holds; an awaited one joins the task of its caller.
 */
#include "engine/routine/Routine.h"

#include "engine/base/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

Routine::~Routine() {
    // Null after a move or once a task has taken the frame over.
    if (_frame) {
        _frame.destroy();
    }
}

void Routine::await_suspend(Frame caller) const {
    // This only stacks the nested frame; RoutineTask::Run resumes it once the caller has
    // suspended.
    caller.promise().task->Enter(_frame);
}

void Routine::await_resume() const {
    if (const std::exception_ptr failure = _frame.promise().failure) {
        std::rethrow_exception(failure);
    }
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    if (owner.identity() == Identity{}) {
        LogError("A routine was started without an owner and will never run; owners derive from Referable");
    }
    const auto* component = dynamic_cast<const Component*>(owner.identity().target());
    Object* object = component ? &component->object() : nullptr;
    if (!owner.alive() || (object && !object->activeInHierarchy())) {
        return {};
    }
    // The reference stays good if the list grows during Run, since the list holds pointers.
    RoutineTask& task =
        RunScoped<RoutineScheduler>().Add(std::make_unique<RoutineTask>(owner, object, std::move(routine)));
    task.Run();
    return RoutineHandle(task);
}

void StopRoutines(Owner owner) {
    if (World::exists()) {
        RunScoped<RoutineScheduler>().StopAllOf(owner);
    }
}

}  // namespace engine
