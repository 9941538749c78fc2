#pragma once

#include <exception>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/base/StandardLibrary.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/Wait.h"

namespace engine {

/// A function that spans frames. It does nothing until it is started, or awaited by another routine.
///
///     Routine Regenerator::Regenerate(float amount) {
///         while (true) {
///             co_await WaitSeconds(_interval);
///             Heal(amount);
///         }
///     }
///
///     _routine = StartRoutine(this, Regenerate(5));
///
/// A routine outlives the call that made it: it takes its parameters by value and is never a lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type : RoutinePromise {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine();

    // Awaiting a routine runs it to its end as a part of the caller, which also gets what it throws.
    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineTask;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Runs `routine` at once, up to its first wait. It is dropped when `owner` goes. If the owner is a
/// component, it also stops when the object is deactivated, and does not start on an inactive one; disabling
/// the component changes nothing.
RoutineHandle StartRoutine(Owner owner, Routine routine);

/// Stops every routine of `owner`.
void StopRoutines(Owner owner);

}  // namespace engine
