#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/StandardLibrary.h"

namespace engine {

class RoutineTask;

/// What a wait needs to know of the routine that it suspends.
struct RoutinePromise {
    RoutineTask* task = nullptr;
};

/// Something for a routine to `co_await`. The functions below make them.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame, PhysicsStep, Wake };

    explicit Wait(Kind kind, float seconds = 0) : _kind(kind), _seconds(seconds) {}
    explicit Wait(std::function<bool()> condition)
        : _kind(Kind::Condition), _condition(std::move(condition)) {}

    bool await_ready() const { return _condition && _condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        Suspend(*routine.promise().task);
    }
    void await_resume() const {}

private:
    friend class RoutineTask;

    void Suspend(RoutineTask& task) const;

    Kind _kind;
    float _seconds = 0;
    std::function<bool()> _condition;
};

/// Until after `OnFrame` in the next frame.
Wait NextFrame();
/// Game time, and at least until the next frame.
Wait WaitSeconds(float seconds);
/// Real time, and at least until the next frame.
Wait WaitRealSeconds(float seconds);
/// Until this frame has been drawn, or the next one if it already has.
Wait EndOfFrame();
Wait NextPhysicsStep();

/// Asks at once, and then once a frame.
template <class Condition>
Wait WaitUntil(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "g++ 12 frees twice what a lambda inside co_await owns: give the lambda a name first");
    return Wait(std::function<bool()>(condition));
}

}  // namespace engine
