#pragma once

#include "engine/content/Curve.h"
#include "engine/tween/Ease.h"
#include "services/effects/configs/TweenConfig.h"

namespace minnow {

/// How long a move takes, and along which ease or drawn curve.
class MoveConfig : public TweenConfig {
public:
    static void Describe(Fields<MoveConfig>& fields);

    Easing ease() const { return curve ? Easing(_animationCurve) : Easing(_ease); }

    bool curve = false;  // whether `_animationCurve` is used in place of `_ease`

private:
    Curve _animationCurve;
    Ease _ease = kDefaultEase;
};

}  // namespace minnow
