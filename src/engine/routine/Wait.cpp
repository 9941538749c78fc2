/*
 * Builds the waits that routines `co_await`; suspending hands the wait to the task's `Begin`, and
 * the next frame is simply zero seconds of game time.
 */
#include "engine/routine/Wait.h"

#include "engine/routine/RoutineTask.h"

namespace engine {

void Wait::Suspend(RoutineTask& task) const {
    task.Begin(*this);
}

Wait NextFrame() {
    return WaitSeconds(0);
}

Wait WaitSeconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}

Wait WaitRealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

}  // namespace engine
