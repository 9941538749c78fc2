/*
 * Rescales its object at each level-up by how far the camera has drawn back since the first level.
 * The starting scale is stored once, on creation, and every later size is worked out from it.
 */
#include "gameplay/player/size/CameraDistanceScaleAdapter.h"

#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"

namespace minnow {

void CameraDistanceScaleAdapter::Describe(Fields<CameraDistanceScaleAdapter>& fields) {
    fields.Data("_adaptDuration", &CameraDistanceScaleAdapter::_adaptDuration).AtLeast(0);
}

void CameraDistanceScaleAdapter::OnCreate() {
    _startScale = transform().localScale();
}

void CameraDistanceScaleAdapter::OnEnable() {
    ScenePlayer().levelModule().onLevelUp.WhileEnabled(this, &CameraDistanceScaleAdapter::Actualize);
}

void CameraDistanceScaleAdapter::Actualize() {
    const PlayerLevelModule& levels = ScenePlayer().levelModule();
    // Measured against the first level, so ratios don't compound: distances of 10, 15 and 20 give
    // 1, 1.5 and 2 times the start. The first distance must not be zero.
    const float ratio = levels.cameraDistance() / levels.GetFirstLevel().cameraDistance;
    // Otherwise two quick level-ups would leave two tweens writing the same scale.
    _scaleTween.Kill();
    _scaleTween = TweenScale(this, transform(), _startScale * ratio, _adaptDuration);
}

}  // namespace minnow
