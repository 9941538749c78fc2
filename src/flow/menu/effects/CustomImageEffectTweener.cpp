/*
 * Builds one sequence from a delay and up to two kinds of tween, one for colour intensity and one
 * for transition rate, each running from the x to the y of its range. Play is called on enabling,
 * if so set, or by an ImageEffectPlayer. _changeTween holds the sequence so that a restart or
 * disabling can end it.
 */
#include "flow/menu/effects/CustomImageEffectTweener.h"

#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/effects/UiEffect.h"

namespace minnow {

void CustomImageEffectTweener::Describe(Fields<CustomImageEffectTweener>& fields) {
    using Self = CustomImageEffectTweener;
    fields.Requires<UiEffect>();
    fields.Data("_playOnEnable", &Self::_playOnEnable);
    fields.Data("_delay", &Self::_delay).AtLeast(0);
    fields.Data("_duration", &Self::_duration).AtLeast(0);
    fields.Data("_pingPong", &Self::_pingPong);
    fields.Data("_looped", &Self::_looped);
    // The bound is kLoopForever itself, so endless looping is accepted. _loops has no effect
    // unless _looped is on.
    fields.Data("_loops", &Self::_loops).AtLeast(kLoopForever);
    fields.Data("_loopType", &Self::_loopType);
    fields.Data("_colorFilter", &Self::_colorFilter);
    fields.Data("_colorIntensityRange", &Self::_colorIntensityRange);
    fields.Data("_translationFilter", &Self::_translationFilter);
    fields.Data("_translationyRange", &Self::_translationyRange);
}

void CustomImageEffectTweener::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void CustomImageEffectTweener::Play() {
    // Otherwise the old sequence and the new would both write to the same effect.
    _changeTween.Kill();
    const Ref<UiEffect> effect = GetComponent<UiEffect>();
    const Sequence sequence = StartSequence(this).AppendInterval(_delay);
    if (_colorFilter) {
        const auto set = [effect](float intensity) { effect->setColorIntensity(intensity); };
        sequence.Append(DoEffect(_colorIntensityRange.x, _colorIntensityRange.y, set));
        // With a range of (0, 1) and a _duration of 2, the colour rises for two seconds and falls
        // for two more.
        if (_pingPong) {
            sequence.Append(DoEffect(_colorIntensityRange.y, _colorIntensityRange.x, set));
        }
    }
    if (_translationFilter) {
        const auto set = [effect](float rate) { effect->setTransitionRate(rate); };
        // Join and not Append, so that without _pingPong the colour and the transition run side by
        // side.
        sequence.Join(DoEffect(_translationyRange.x, _translationyRange.y, set));
        if (_pingPong) {
            sequence.Append(DoEffect(_translationyRange.y, _translationyRange.x, set));
        }
    }
    if (_looped) {
        sequence.SetLoops(_loops, _loopType);
    }
    _changeTween = sequence;
}

Tween CustomImageEffectTweener::DoEffect(float start, float end, std::function<void(float)> setter) {
    return TweenFloat(this, start, end, _duration, std::move(setter));
}

}  // namespace minnow
