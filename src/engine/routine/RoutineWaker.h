#pragma once

#include <cstdint>

#include "engine/routine/Routine.h"

namespace engine {

/// Lets an awaiter put a routine to sleep and wake it from anywhere, such as inside a signal's dispatch.
///
///     void await_suspend(Routine::Frame routine) {
///         const RoutineWaker waker(routine);
///         _signal.Once(waker.owner(), [waker] { waker.Wake(); });
///     }
class RoutineWaker {
public:
    explicit RoutineWaker(Routine::Frame routine);

    /// Lives as long as the routine, and so as long as any awaiter that it waits in.
    Owner owner() const { return _task; }

    /// Runs the routine on to its next wait; a paused one, once it is resumed. Only the first call counts.
    void Wake() const;

private:
    Owner _task;
    std::uint64_t _wait;
};

}  // namespace engine
