/*
 * Advances a clock each frame while playing and writes its share of the duration to the UiEffect
 * beside it. Stop keeps the time, and ResetTime shows rate 0 at once.
 */
#include "engine/ui/effects/UiEffectTweener.h"

#include "engine/scene/Time.h"

namespace engine {

void UiEffectTweener::Describe(Fields<UiEffectTweener>& fields) {
    fields.Data("duration", &UiEffectTweener::_duration).Above(0);
    fields.Data("interval", &UiEffectTweener::_interval).AtLeast(0);
    fields.Data("loop", &UiEffectTweener::_loop);
    fields.Data("playOnEnable", &UiEffectTweener::_playOnEnable);
    fields.Data("unscaled", &UiEffectTweener::_unscaled);
    fields.Check(
        [](const UiEffectTweener& tweener) { return static_cast<bool>(tweener.GetComponent<UiEffect>()); },
        "a UiEffectTweener needs a UiEffect beside it");
}

void UiEffectTweener::ResetTime() {
    _time = 0;
    Show();
}

void UiEffectTweener::OnEnable() {
    if (_playOnEnable) {
        ResetTime();
        Play();
    }
}

void UiEffectTweener::OnFrame() {
    if (!_playing) {
        return;
    }
    _time += _unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (_loop) {
        // With a duration of 1 and an interval of 0.5 the time wraps at 1.5. From 1 on, the
        // effect's setter clamps the rate, so the rest is spent at 1.
        _time = Repeat(_time, _duration + _interval);
    } else if (_time >= _duration) {
        // Show still runs after this, which leaves the rate at exactly 1.
        Stop();
    }
    Show();
}

void UiEffectTweener::Show() const {
    GetComponent<UiEffect>()->setTransitionRate(_time / _duration);
}

}  // namespace engine
