/*
 * Blinks a colour by fading to the target and back, keeping the tween so that a new blink or a
 * reset can stop it.
 */
#include "services/effects/flashes/ColorBlinkModel.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTweens.h"

namespace minnow {

Tween ColorBlinkModel::ApplyBlink() {
    if (!CanApplyBlink()) {
        return {};
    }
    const auto show = [this](Color color) { SetColor(color); };
    _fadeTween.Kill();
    // With a `_fadeDuration` of 0.2 the whole blink takes 0.5 seconds: two fades and a pause of
    // 0.1.
    _fadeTween = StartSequence(this)
                     .Append(TweenColor(this, startColor, targetColor, _fadeDuration, show))
                     .Append(TweenColor(this, targetColor, startColor, _fadeDuration, show))
                     .AppendInterval(_fadeDuration / 2);
    return _fadeTween;
}

ColorBlinkModel& ColorBlinkModel::SetDuration(float duration) {
    _fadeDuration = duration;
    return *this;
}

void ColorBlinkModel::Reset() {
    // Stopped first, or its next step would colour the subject again.
    _fadeTween.Kill();
    RemoveBlink();
}

}  // namespace minnow
