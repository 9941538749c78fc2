/*
 * Stops the tweener on enabling, then plays it from the start after the delay.
 */
#include "flow/menu/effects/DelayedUiEffectRunner.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/effects/UiEffectTweener.h"

namespace minnow {

void DelayedUiEffectRunner::Describe(Fields<DelayedUiEffectRunner>& fields) {
    fields.Data("_tweener", &DelayedUiEffectRunner::_tweener);
    fields.Data("_delay", &DelayedUiEffectRunner::_delay).AtLeast(0);
}

void DelayedUiEffectRunner::OnEnable() {
    _tweener->Stop();
    // The wait is bound to whileEnabled(), so a runner disabled before it is over does not start
    // the tweener.
    DelayedCall(whileEnabled(), _delay, [this] {
        _tweener->ResetTime();
        _tweener->Play();
    });
}

void DelayedUiEffectRunner::OnDisable() {
    _tweener->Stop();
}

}  // namespace minnow
