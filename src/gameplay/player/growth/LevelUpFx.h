/*
 * Declares the level-up celebration, which listens to the level module through the injection
 * listeners. The configs and effects it plays are references set from outside, while the last
 * three members are its own running state, kept so that a new level-up can replace the effects of
 * the one before.
 */
#pragma once

#include "core/injection/InjectableMono.h"
#include "core/modules/IModulesUser.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
}

namespace minnow {

class AnimationApplier;
class EmissionBlinker;
class HapticModule;
class PlayerView;
class PunchConfig;
class PunchModel;
class ScaleConfig;
class TransformPuncher;
class UiMessagePresenter;

/// Celebrates a new level: the fish flashes, rolls and grows, and the camera draws back.
class LevelUpFx final : public InjectableMono, public ILocalContainerUser {
public:
    static void Describe(Fields<LevelUpFx>& fields);

private:
    Listeners GetListeners() override;
    PlayerView& player() const;
    void OnLevelUp();
    void ShowMessage();
    void Grow();
    // Returns the running tween, so that the caller can chain a completion and keep the handle.
    Tween ZoomCamera();

    Ref<ParticleSystem> _particle;
    Ref<EmissionBlinker> _emissionBlinker;
    Ref<PunchConfig> _punchConfig;
    Ref<ScaleConfig> _cameraZoomConfig;
    Ref<ScaleConfig> _playerGrowthConfig;
    Ref<AnimationApplier> _levelUpAnimation;
    Ref<TransformPuncher> _transformPuncher;
    Ref<UiMessagePresenter> _messagePresenter;
    Ref<HapticModule> _haptic;

    // The last punch started, needed to remove it before the next.
    Ref<PunchModel> _currentModel;
    Tween _cameraTween;
    Tween _scaleTween;
};

}  // namespace minnow
