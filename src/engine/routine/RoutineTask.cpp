/*
 * Drives one routine and those it awaits as a stack of frames. Run resumes the top frame until
 * Begin records a wait, the stack empties or the task ends; Poll and Wake call Run again when the
 * wait is over. The task owns the root frame, and Stop destroys it, though not while the routine
 * or its condition is executing: Run and ConditionHolds then call Stop again afterwards.
 */
#include "engine/routine/RoutineTask.h"

#include "engine/base/Guard.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Sums of frame times fall just short of round numbers; this much early counts as on time.
constexpr double kTolerance = 1e-5;

std::uint64_t waitCount = 0;

}  // namespace

// Comparing counts of deactivations, not the current state, ends the routine even if its object
// was switched off and on again between two polls.
RoutineTask::RoutineTask(Owner owner, Object* object, Routine routine)
    : _owner(owner),
      _link(owner),
      _object(object),
      _deactivations(object ? object->deactivations() : 0),
      _root(std::exchange(routine._frame, nullptr)) {
    Enter(_root);
}

RoutineTask::~RoutineTask() {
    Stop();
}

std::string RoutineTask::location() const {
    const Referable* owner = _owner.identity().target();
    return owner ? owner->location() : Referable::location();
}

bool RoutineTask::active() const {
    return !_stopped && _owner.alive() && _link.alive() &&
           (!_object || _object->deactivations() == _deactivations);
}

std::uint64_t RoutineTask::lastWaitNumber() {
    return waitCount;
}

void RoutineTask::Run() {
    // Nested routines are entered and left by this loop, not by each other, so the stack stays flat.
    _executing = true;
    _waiting = _woken = false;
    while (!_waiting && !_frames.empty() && active()) {
        Routine::Frame frame = _frames.back();
        frame.resume();
        // With a finished frame popped, the next turn resumes its caller, where await_resume
        // rethrows any failure.
        if (frame.done()) {
            _frames.pop_back();
        }
    }
    _executing = false;

    // This must come before Stop, which destroys the promise along with the root.
    if (const std::exception_ptr failure = _root.promise().failure) {
        Guarded(_owner, [&] { std::rethrow_exception(failure); });
    }
    if (_frames.empty() || !active()) {
        Stop();
    }
}

void RoutineTask::Poll(Pass pass) {
    if (active() && !_paused && WaitIsOver(pass)) {
        Run();
    }
}

void RoutineTask::Wake() {
    _woken = true;
    if (!_paused && !_executing) {
        Run();
    }
}

void RoutineTask::Stop() {
    _stopped = true;
    Retire();
    if (!_executing && _root) {
        // Emptied first, so that a Stop from a destructor of the routine's locals does not destroy
        // the frame twice.
        std::exchange(_root, nullptr).destroy();
    }
}

void RoutineTask::Begin(const Wait& wait) {
    _wait = wait;
    _waiting = true;
    _waitNumber = ++waitCount;
    _waitFrame = Time::frameCount();
    _remaining = wait._seconds;
}

void RoutineTask::Enter(Routine::Frame nested) {
    nested.promise().task = this;
    _frames.push_back(nested);
}

bool RoutineTask::WaitIsOver(Pass pass) {
    const bool newFrame = pass == Pass::Frame && Time::frameCount() != _waitFrame;
    switch (_wait._kind) {
        // Time is subtracted once per new frame: with 0.05 left, frames of 0.02 end the wait on
        // the third.
        case Wait::Kind::GameTime: return newFrame && (_remaining -= Time::deltaTime()) <= kTolerance;
        case Wait::Kind::RealTime: return newFrame && (_remaining -= Time::unscaledDeltaTime()) <= kTolerance;
        case Wait::Kind::Condition: return newFrame && ConditionHolds();
        case Wait::Kind::EndOfFrame: return pass == Pass::EndOfFrame;
        case Wait::Kind::PhysicsStep: return pass == Pass::PhysicsStep;
        // A Wake that came while paused or executing is picked up here.
        case Wait::Kind::Wake: return pass == Pass::Frame && _woken;
    }
    return false;
}

bool RoutineTask::ConditionHolds() {
    // The condition may stop this routine, and may be reading its locals.
    bool holds = false;
    _executing = true;
    const bool answered = Guarded(_owner, [&] { holds = _wait._condition(); });
    _executing = false;
    if (!answered || !active()) {
        Stop();
        return false;
    }
    return holds;
}

}  // namespace engine
