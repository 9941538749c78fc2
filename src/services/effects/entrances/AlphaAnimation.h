/*
 * Supplies the fade itself, while `TweenAnimation` decides when to prepare, play and stop it.
 */
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "services/effects/entrances/TweenAnimation.h"

namespace minnow {

/// Fades a canvas group from one opacity to another.
class AlphaAnimation final : public TweenAnimation<CanvasGroup> {
public:
    static void Describe(Fields<AlphaAnimation>& fields);

    using TweenAnimation::Animate;
    Tween Animate(CanvasGroup& source) override;
    void Prepare(CanvasGroup& source) override { source.setAlpha(_startValue); }

private:
    // The group comes from the data, not from this object, so the field must be set before
    // anything plays.
    CanvasGroup& subject() const override { return *_canvasGroup; }

    Ref<CanvasGroup> _canvasGroup;
    float _startValue = 0;
    float _endValue = 0;
    float _duration = 0.5f;  // seconds
    float _delay = 0;
};

}  // namespace minnow
