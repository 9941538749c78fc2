/*
 * Puts a routine into a `Wake` wait and remembers that wait's number, so that a wake arriving
 * after a newer wait has begun does nothing.
 */
#include "engine/routine/RoutineWaker.h"

#include "engine/routine/RoutineTask.h"

namespace engine {

RoutineWaker::RoutineWaker(Routine::Frame routine) : _task(routine.promise().task) {
    RoutineTask& task = *routine.promise().task;
    task.Begin(Wait(Wait::Kind::Wake));
    _wait = task.waitNumber();
}

void RoutineWaker::Wake() const {
    auto* task = static_cast<RoutineTask*>(_task.identity().target());
    if (task && task->waitNumber() == _wait) {
        task->Wake();
    }
}

}  // namespace engine
