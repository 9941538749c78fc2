#pragma once

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace minnow {

/// Swings an object from one rotation to another each time it is enabled.
class RotateAnimation final : public Component {
public:
    static void Describe(Fields<RotateAnimation>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { _rotateTween.Kill(); }

    Vector3 _startRotate;  // degrees
    Vector3 _endRotate;
    float _duration = 0;  // seconds
    float _delay = 0;
    Ease _ease = kDefaultEase;

    Tween _rotateTween;
};

}  // namespace minnow
