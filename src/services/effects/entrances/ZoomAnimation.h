#pragma once

#include "services/effects/entrances/TweenAnimation.h"

namespace minnow {

/// Pops an object in, and may then keep it pulsing or pop it out again.
class ZoomAnimation final : public TweenAnimation<Transform> {
public:
    static void Describe(Fields<ZoomAnimation>& fields);

    using TweenAnimation::Animate;
    Tween Animate(Transform& source) override;
    void Prepare(Transform& source) override { source.setLocalScale(_startScale); }

private:
    Transform& subject() const override { return transform(); }

    Vector3 _startScale{0};
    Vector3 _endScale{1};
    Ease _ease = Ease::OutBack;
    float _duration = 1;  // seconds
    float _delay = 0;
    bool _autoHide = false;
    float _autoHideDelay = 0;
    Ease _hideEase = Ease::InBack;
    bool _loop = false;  // a loop has no delay and does not hide
    int _loopsCount = 0;
    LoopType _loopType = LoopType::Restart;
    bool _tweenUpdate = false;  // runs in real time
};

}  // namespace minnow
