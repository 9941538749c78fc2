#pragma once

#include <functional>
#include <tuple>

#include "core/signals/TheSignal.h"
#include "engine/routine/RoutineWaker.h"

namespace minnow {

/// Waits for the next dispatch of a signal and keeps its arguments. The wait ends unheard if it is destroyed.
/// A routine can also `co_await` the signal itself; for the arguments, await a named awaiter.
template <class... Args>
class SignalAwaiter final : public Referable {
public:
    explicit SignalAwaiter(ASignal<Args...>& signal) : _signal(signal) {}

    bool IsCompleted() const { return _completed; }

    /// Starts waiting, which needs the signal alive. `continuation` runs inside the dispatch.
    void OnCompleted(std::function<void()> continuation) {
        _signal.Once(this, [this, continuation = std::move(continuation)](const Args&... args) {
            _completed = true;
            _result = {args...};
            continuation();
        });
    }

    /// Nothing, the one argument, or a tuple of them all; default values before the dispatch.
    auto GetResult() const {
        if constexpr (sizeof...(Args) == 1) {
            return std::get<0>(_result);
        } else if constexpr (sizeof...(Args) > 1) {
            return _result;
        }
    }

    bool await_ready() const { return _completed; }
    void await_suspend(Routine::Frame routine) {
        OnCompleted([waker = RoutineWaker(routine)] { waker.Wake(); });
    }
    void await_resume() const {}

private:
    ASignal<Args...>& _signal;
    std::tuple<std::decay_t<Args>...> _result;
    bool _completed = false;
};

using ASignalAwaiter = SignalAwaiter<>;

template <class... Args>
SignalAwaiter<Args...> GetAwaiter(ASignal<Args...>& signal) {
    return SignalAwaiter<Args...>(signal);
}

template <class... Args>
SignalAwaiter<Args...> operator co_await(ASignal<Args...>& signal) {
    return GetAwaiter(signal);
}

}  // namespace minnow
