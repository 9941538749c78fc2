#pragma once

#include "core/signals/TheSignal.h"
#include "core/time/TimeProgressData.h"
#include "engine/tween/Tween.h"

namespace minnow {

/// A timer in game time that reports its progress. It stops when it is destroyed, which its own callbacks
/// may do.
class Cooldown final : public Referable {
public:
    explicit Cooldown(float duration) : _duration(duration) {}

    float duration() const { return _duration; }
    bool active() const { return _active; }
    bool completed() const { return _completed; }

    Cooldown& ChangeDuration(float duration);
    // These add to the callbacks already given.
    Cooldown& OnStart(std::function<void()> callback);
    Cooldown& OnComplete(std::function<void()> callback);

    /// Leaves a running cooldown as it is.
    Cooldown& StartCooldown();
    /// Finishes it now.
    Cooldown& CompleteCooldown();
    /// Announces nothing.
    void Stop();
    void Restart();
    void Dispose();

    TheSignal<Ref<Cooldown>> onStart;
    TheSignal<TimeProgressData> onProgressChange;
    TheSignal<Ref<Cooldown>> onComplete;

private:
    using Callbacks = std::vector<std::function<void()>>;

    /// Returns whether this outlived them.
    bool Run(Callbacks callbacks);

    float _duration;  // seconds
    bool _active = false;
    bool _completed = false;
    Tween _tween;
    Callbacks _startCallbacks;
    Callbacks _completeCallbacks;
};

}  // namespace minnow
