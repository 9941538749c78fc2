/*
 * Runs a cooldown as one tween from 0 to 1. A start runs the plain callbacks, then the signal,
 * then the tween, whose end calls `CompleteCooldown()`. Since a callback may destroy the cooldown,
 * the methods that call out hold a `Ref` to it and test that before they touch a member again.
 */
#include "gameplay/combat/Cooldown.h"

#include "engine/tween/ValueTweens.h"

namespace minnow {

Cooldown& Cooldown::ChangeDuration(float duration) {
    _duration = duration;
    return *this;
}

Cooldown& Cooldown::OnStart(std::function<void()> callback) {
    _startCallbacks.push_back(std::move(callback));
    return *this;
}

Cooldown& Cooldown::OnComplete(std::function<void()> callback) {
    _completeCallbacks.push_back(std::move(callback));
    return *this;
}

Cooldown& Cooldown::StartCooldown() {
    const Ref<Cooldown> self = this;
    if (_active || !Run(_startCallbacks)) {
        return *this;
    }
    _active = true;
    _completed = false;
    // `_active` is already set, so a listener that starts the cooldown again changes nothing.
    onStart.Dispatch(self);
    if (self) {
        _tween.Kill();
        _tween = TweenFloat(this, 0, 1, _duration, [this](float share) {
                     // With a duration of 4, a share of 0.25 reports 1 out of 4.
                     onProgressChange.Dispatch({_duration * share, _duration});
                 }).OnComplete([this] { CompleteCooldown(); });
    }
    return *this;
}

Cooldown& Cooldown::CompleteCooldown() {
    const Ref<Cooldown> self = this;
    _completed = true;
    onProgressChange.Dispatch({_duration, _duration});
    if (!self) {
        return *this;
    }
    // Cleared before the callbacks run, so that one of them may start the cooldown again.
    _active = false;
    _tween.Kill();
    if (Run(_completeCallbacks)) {
        onComplete.Dispatch(self);
    }
    return *this;
}

void Cooldown::Stop() {
    _active = false;
    _completed = false;
    _tween.Kill();
}

void Cooldown::Restart() {
    Stop();
    StartCooldown();
}

void Cooldown::Dispose() {
    _tween.Kill();
    onStart.OffAll();
    onProgressChange.OffAll();
    onComplete.OffAll();
}

// Takes a copy, so a callback may add others, or destroy the cooldown, without upsetting the loop.
bool Cooldown::Run(Callbacks callbacks) {
    const Ref<Cooldown> self = this;
    for (const auto& callback : callbacks) {
        callback();
    }
    return static_cast<bool>(self);
}

}  // namespace minnow
