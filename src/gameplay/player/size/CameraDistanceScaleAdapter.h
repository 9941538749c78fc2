#pragma once

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace minnow {

/// Keeps its object the same size on screen while the camera draws back from the growing player.
class CameraDistanceScaleAdapter final : public Component {
public:
    static void Describe(Fields<CameraDistanceScaleAdapter>& fields);

    void Actualize();

private:
    void OnCreate() override;
    void OnEnable() override;

    float _adaptDuration = 0.35f;  // seconds of game time

    Vector3 _startScale;
    Tween _scaleTween;
};

}  // namespace minnow
