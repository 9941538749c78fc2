#pragma once

#include "engine/base/Math.h"
#include "services/pointers/TappingHand.h"

namespace minnow {

/// Shows the player where to swipe: it presses, drags, lets go and comes back.
class HandPointerSlider final : public TappingHand {
public:
    static void Describe(Fields<HandPointerSlider>& fields);

    Tween StartSliding(int loops = kLoopForever);
    Tween Slide() { return MoveTo(_endLocalPos, _moveDuration, Ease::InOutSine); }
    Tween SlideBack() { return MoveTo(_startLocalPos, _moveBackDuration, Ease::Linear); }
    void ResetToDefault() override;

private:
    void OnEnable() override;
    Tween MoveTo(Vector3 position, float duration, Ease ease);

    bool _startSlidingOnStart = false;  // whenever it is enabled
    Vector3 _startLocalPos{0};
    Vector3 _endLocalPos{0};
    float _moveDuration = 0;      // seconds
    float _moveBackDuration = 0;  // seconds
};

}  // namespace minnow
