/*
 * Scales a model with the player: the first size is set at once, and later ones are eased in by a
 * tween.
 */
#include "gameplay/player/size/PlayerLevelScaleSizeModule.h"

#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {
namespace {

constexpr float kGrowthDuration = 0.35f;  // seconds

}  // namespace

void PlayerLevelScaleSizeModule::Describe(Fields<PlayerLevelScaleSizeModule>& fields) {
    fields.Data("_scaleModel", &PlayerLevelScaleSizeModule::_scaleModel);
    fields.Data("_playerScaleMultiplier", &PlayerLevelScaleSizeModule::_playerScaleMultiplier).Above(0);
}

void PlayerLevelScaleSizeModule::InitStartSize() {
    // Set without a tween, so the model doesn't visibly grow as it appears.
    _scaleModel->setLocalScale(Vector3(modules().GetModule<PlayerView>()->scale() * _playerScaleMultiplier));
}

void PlayerLevelScaleSizeModule::UpdateSize() {
    // The tag set on the tween below is what lets this call find and stop the previous one. With a
    // calculated size of 2 and the default multiplier, the new target is 1.5.
    KillTweens(this);
    TweenScale(this, *_scaleModel, size.Calculate(1) * _playerScaleMultiplier, kGrowthDuration).SetTag(this);
}

}  // namespace minnow
