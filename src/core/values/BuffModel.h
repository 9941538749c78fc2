#pragma once

#include <functional>
#include <memory>

#include "core/signals/TheSignal.h"
#include "engine/base/Tag.h"
#include "engine/tween/Tween.h"

namespace minnow {

/// One value that is applied on construction and removed when its timer ends. `T` is a `Sender` or a
/// modifier.
template <class T>
class BuffModel final : public Referable, public std::enable_shared_from_this<BuffModel<T>> {
public:
    using Action = std::function<void(const T&)>;

    BuffModel(Sender sender, float duration, T buffValue = {}, const Action& apply = {}, Action remove = {});

    Sender sender() const { return _sender; }
    float duration() const { return _duration; }
    const T& buffValue() const { return _buffValue; }
    bool completed() const { return _completed; }
    /// Seconds by the timer's eased progress; `buffTween().elapsed()` is the plain time.
    float elapsed() const { return _elapsed; }
    Tween buffTween() const { return _buffTween; }

    /// Restarts the timer with a new duration.
    void UpdateDuration(float duration);
    /// Restarts the timer.
    void RefreshBuff();
    /// Ends the buff now, as the timer would.
    void Remove();
    /// Stops the timer and drops the listeners. The value stays applied.
    void Dispose();

    TheSignal<BuffModel&> onUpdate;
    TheSignal<BuffModel&> onComplete;  // after the value is removed

private:
    void Advance(float progress);

    Sender _sender;
    float _duration;  // seconds of game time
    T _buffValue;
    Action _remove;
    Tween _buffTween;
    float _elapsed = 0;
    bool _completed = false;
};

}  // namespace minnow
