/*
 * Plays the celebration of a level-up. GetListeners ties OnLevelUp to the level module's signal,
 * and OnLevelUp fires the one-shot effects, then shows the message, grows the model and zooms the
 * camera. The tweens take their targets from the player as they are created, so the level must
 * already be raised, as PlayerLevelModule::LevelUp does before it dispatches.
 */
#include "gameplay/player/growth/LevelUpFx.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/ValueTweens.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/ViewModelsContainer.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "services/animation/AnimationApplier.h"
#include "services/cameras/CanvasWorldPositionLinker.h"
#include "services/effects/configs/PunchConfig.h"
#include "services/effects/configs/ScaleConfig.h"
#include "services/effects/flashes/EmissionBlinker.h"
#include "services/effects/punches/TransformPuncher.h"
#include "services/haptics/HapticModule.h"
#include "services/messages/MessagePresenter.h"

namespace minnow {
namespace {

constexpr float kMessageScale = 1.65f;
constexpr float kMessageHeight = 2;  // over the player

}  // namespace

void LevelUpFx::Describe(Fields<LevelUpFx>& fields) {
    fields.Extends<InjectableMono>();
    fields.Data("_particle", &LevelUpFx::_particle);
    fields.Data("_emissionBlinker", &LevelUpFx::_emissionBlinker);
    fields.Data("_punchConfig", &LevelUpFx::_punchConfig);
    fields.Data("_cameraZoomConfig", &LevelUpFx::_cameraZoomConfig);
    fields.Data("_playerGrowthConfig", &LevelUpFx::_playerGrowthConfig);
    fields.Data("_levelUpAnimation", &LevelUpFx::_levelUpAnimation);
    fields.Inject(&LevelUpFx::_transformPuncher);
    fields.Inject(&LevelUpFx::_messagePresenter);
    fields.Bind(&LevelUpFx::_haptic);
}

IInjectable::Listeners LevelUpFx::GetListeners() {
    return {player().levelModule().onLevelUp.On(this, &LevelUpFx::OnLevelUp)};
}

PlayerView& LevelUpFx::player() const {
    return *modules().GetModule<PlayerView>();
}

void LevelUpFx::OnLevelUp() {
    _emissionBlinker->ApplyBlink();
    _particle->Play();
    _levelUpAnimation->Apply();
    // The haptic module is the one reference checked here, and may be empty; the others must be
    // set.
    if (_haptic) {
        _haptic->Success();
    }
    ShowMessage();
    Grow();

    // A level gained during the last zoom would otherwise leave two tweens writing the camera
    // distance.
    _cameraTween.Kill();
    // The follow-up zoom reads the distance afresh when it starts. It is stored in the same
    // handle, so the next level-up can kill whichever of the two is running.
    _cameraTween = ZoomCamera().OnComplete([this] { _cameraTween = ZoomCamera(); });
}

void LevelUpFx::ShowMessage() {
    IconLabelDataPanel& panel =
        *_messagePresenter->GetMessageView().SetMessage("Level Up!").SetIcon(nullptr).panel();
    panel.transform().setLocalScale(Vector3(kMessageScale));
    // The panel is linked to the player's transform with an offset of 2 units upwards, rather than
    // placed once at a point.
    panel.canvasWorldPositionLinker().Magnet(player().transform(), kUp * kMessageHeight);
}

void LevelUpFx::Grow() {
    const ViewModelsContainer& models = player().modelsContainer();
    // The old growth is dropped wherever it has got to, and the new tween aims at the full current
    // scale, so no growth is lost by cutting it short.
    _scaleTween.Kill();
    _scaleTween =
        _playerGrowthConfig->GetTween(this, Vector3(player().scale()), models.permanentChangesRoot());

    // The previous punch is removed before its handle is overwritten, since afterwards nothing
    // here could name it. Growth and punch are given different roots: the lasting scale goes to
    // permanentChangesRoot, the passing punch to fxRoot.
    _transformPuncher->Remove(_currentModel);
    _currentModel = _transformPuncher->Punch(models.fxRoot(), *_punchConfig);
}

Tween LevelUpFx::ZoomCamera() {
    // The target is the level table's total distance for the current level, not a step added to
    // where the camera stands, so an interrupted zoom causes no drift.
    return TweenProperty(this, player().playerCamera(), &VirtualCamera::cameraDistance,
                         &VirtualCamera::setCameraDistance, player().levelModule().cameraDistance(),
                         _cameraZoomConfig->duration)
        .SetEase(_cameraZoomConfig->ease());
}

}  // namespace minnow
