/*
 * Runs the level as a chain of one-shot signals, in which a step subscribes to the event that
 * starts the next: a mask hiding, a fish dying, a popup closing or the boss trigger completing. An
 * event that never comes would halt the chain, which is why fish are placed where the player can
 * reach them and the upgrade step has a second way out. The steps that introduce a fish share
 * Present, which holds the game and the camera on it until its mask has gone.
 */
#include "flow/tutorial/LevelTutorial.h"

#include <algorithm>

#include "core/maths/VectorExtensions.h"
#include "core/modules/Modules.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/scene/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "flow/levels/ending/LevelCondition.h"
#include "flow/levels/gates/BossFightTrigger.h"
#include "flow/levels/gates/LevelObstacle.h"
#include "flow/levels/progress/LevelManager.h"
#include "flow/tutorial/SendCheckpoint.h"
#include "flow/tutorial/TutorialMask.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "services/movement/BFSNodeFinder.h"
#include "services/pause/PauseManager.h"
#include "services/popups/PopupStorage.h"

namespace minnow {
namespace {

constexpr int kRevives = 5000;          // the tutorial cannot be lost
constexpr float kCameraReturn = 0.75f;  // seconds that the game stays paused at least after a presentation
constexpr float kGateDelay = 1.5f;      // seconds
constexpr float kFacingTurn = 0.4f;     // seconds in which a presented fish turns to the camera
constexpr float kFacingAside = 0.58f;   // of a step towards the camera, the sideways step towards the player
constexpr int kSpawnTries = 5;

}  // namespace

void LevelTutorial::Describe(Fields<LevelTutorial>& fields) {
    fields.Data("_firstFish", &LevelTutorial::_firstFish);
    fields.Data("_firstMaskDelay", &LevelTutorial::_firstMaskDelay).AtLeast(0);
    fields.Data("_message", &LevelTutorial::_message);
    // An empty group would stop the chain, since GroupStep moves on only when a death brings its
    // count to zero.
    fields.Data("_firstStepGroup", &LevelTutorial::_firstStepGroup).NotEmpty();
    fields.Data("_secondFishSpawnRadius", &LevelTutorial::_secondFishSpawnRadius).AtLeast(0);
    fields.Data("_secondFish", &LevelTutorial::_secondFish);
    fields.Data("_secondMaskDelay", &LevelTutorial::_secondMaskDelay).AtLeast(0);
    fields.Data("_secondOrderMessage", &LevelTutorial::_secondOrderMessage);
    fields.Data("_bossGate", &LevelTutorial::_bossGate);
    fields.Data("_bossFightTrigger", &LevelTutorial::_bossFightTrigger);
    fields.Data("_boss", &LevelTutorial::_boss);
    fields.Data("_bossMessage", &LevelTutorial::_bossMessage);
    fields.Data("_camera", &LevelTutorial::_camera);
    fields.Bind(&LevelTutorial::_pauseManager);
    fields.Bind(&LevelTutorial::_popupStorage);
    fields.Bind(&LevelTutorial::_playerView);
    fields.Bind(&LevelTutorial::_guideMask);
    fields.Bind(&LevelTutorial::_catchMask);
    fields.Bind(&LevelTutorial::_dangerMask);
    fields.Bind(&LevelTutorial::_levelCondition);
    fields.InjectMethod(&LevelTutorial::Construct);
}

void LevelTutorial::Construct() {
    SendCheckpoint("Tutorial_Start");
}

void LevelTutorial::OnCreate() {
    // What belongs to later moments waits switched off: SpawnNearPlayer brings the fish in, and
    // Present the camera.
    _secondFish->object().SetActive(false);
    _camera->object().SetActive(false);
    for (const Ref<CharacterView>& fish : _firstStepGroup) {
        fish->object().SetActive(false);
    }
    // Completion hangs on the level's own condition, not on the last step, so it does not depend
    // on how far the chain has come.
    _levelCondition->onComplete.Once(this, [] { LevelManager::MarkTutorialCompleted(); });
}

void LevelTutorial::OnFirstFrame() {
    _guideMask->ShowMask();
    _guideMask->onHide.Once(this, &LevelTutorial::FirstStep);
    _playerView->healthModule().setRevivesAmount(kRevives);
}

void LevelTutorial::FirstStep() {
    // The fish may be eaten before the delay is over. The tag lets SecondStep drop this
    // presentation if it is still waiting by then.
    DelayedCall(this, _firstMaskDelay, [this] {
        Present(*_firstFish, *_catchMask, _message, "FirstTutorialFish");
    }).SetTag(_firstFish);
    _firstFish->healthModule().onDie.Once(this, &LevelTutorial::GroupStep);
}

void LevelTutorial::GroupStep() {
    // The count is set before any death can lower it. With three fish it goes 3, 2, 1, 0, and the
    // third death starts the upgrade step.
    _targetsToKill = _firstStepGroup.size();
    for (const Ref<CharacterView>& fish : _firstStepGroup) {
        SpawnNearPlayer(*fish);
        fish->healthModule().onDie.Once(this, [this] {
            if (--_targetsToKill == 0) {
                StartRoutine(this, UpgradeStep());
            }
        });
    }
}

Routine LevelTutorial::UpgradeStep() {
    // One way out of the step is the closing of the upgrade popup. It is subscribed to before the
    // wait, so that a popup closed meanwhile is not missed.
    _popupStorage->Get<SelectUpgradePopUp>()->hideCompleted.Once(this, &LevelTutorial::SecondStep);
    // With nothing left to eat, an offer that the group has not earned never comes.
    co_await WaitUntil([this] { return IsGroupPaidWithoutOffer(); });
    SecondStep();
}

bool LevelTutorial::IsGroupPaidWithoutOffer() const {
    // A kill is paid, if anybody eats it, no later than its fish leaves the scene.
    const auto isInScene = [](const Ref<CharacterView>& fish) { return fish->object().activeSelf(); };
    // All three must hold. A fish still active may yet pay for an offer, and an offer that is due
    // or on screen will end the step by its popup closing instead.
    return std::ranges::none_of(_firstStepGroup, isInScene) && !_playerView->levelModule().isOfferDue() &&
           _popupStorage->Get<SelectUpgradePopUp>()->isHidden();
}

void LevelTutorial::SecondStep() {
    // Whichever of the upgrade step's two ends has come first, the other is off.
    StopRoutines(this);
    // Left on, this would run the step again when the popup closes after some later upgrade, and
    // move the second fish back beside the player.
    _popupStorage->Get<SelectUpgradePopUp>()->hideCompleted.Off(this);

    KillTweens(_firstFish);
    SpawnNearPlayer(*_secondFish);
    DelayedCall(this, _secondMaskDelay, [this] {
        Present(*_secondFish, *_dangerMask, _secondOrderMessage, "SecondTutorialFish");
    }).SetTag(_secondFish);
    _secondFish->healthModule().onDie.Once(this, &LevelTutorial::GateStep);
}

void LevelTutorial::GateStep() {
    KillTweens(_secondFish);
    // The trigger is listened to at once, not after the gate's delay, so its completion cannot
    // slip by in between.
    DelayedCall(this, kGateDelay, [this] { _bossGate->Open(); });
    _bossFightTrigger->onComplete.Once(this, &LevelTutorial::BossStep);
}

void LevelTutorial::BossStep() {
    Present(*_boss, *_dangerMask, _bossMessage, "BossTutorial");
}

void LevelTutorial::Present(CharacterView& target, TutorialMask& mask, const std::string& message,
                            const std::string& name) {
    SendCheckpoint(name + "_Start");
    // This pause is apart from the one that the mask takes for itself. The mask gives up its own
    // as soon as it starts to hide, while this one lasts through the fade and the camera's return.
    _pauseManager->Pause(target);
    target.movement().agent().setEnabled(false);
    FaceTheCamera(target);
    _camera->setFollow(target.transform());
    _camera->setLookAt(target.transform());
    _camera->object().SetActive(true);
    mask.label().setText(message);
    mask.ShowMask();
    // The handler outlives this call, so it holds the fish by a Ref and the name by a copy. It
    // must run once only: the danger mask serves both the second fish and the boss, and an old
    // handler would report the wrong checkpoint.
    mask.onHide.Once(this, [this, fish = Ref(&target), name] {
        SendCheckpoint(name + "_Complete");
        _camera->object().SetActive(false);
        // Play resumes no sooner than the camera is back on the player, however long its glide there.
        const float back = std::max(kCameraReturn, CameraRig::current().glideLeft());
        // With 2 seconds of glide left the wait is 2 seconds; with 0.3 it is 0.75.
        DelayedCall(this, back, [this, fish] {
            _pauseManager->Continue(fish);
            fish->movement().agent().setEnabled(true);
        });
    });
}

void LevelTutorial::FaceTheCamera(CharacterView& fish) {
    const Transform& camera = Camera::main()->transform();
    // Heights are flattened out here and below, so that the camera's downward tilt does not tip
    // the fish.
    const Vector3 right = Normalized(WithY(camera.right(), 0));
    const bool playerOnTheRight =
        glm::dot(_playerView->transform().position() - fish.transform().position(), right) > 0;
    // One step towards the camera and 0.58 of a step aside make an angle of about 30 degrees. The
    // sum is about 1.16 long, hence the second normalising.
    const Vector3 facing =
        Normalized(WithY(-camera.forward(), 0)) + right * (playerOnTheRight ? kFacingAside : -kFacingAside);
    TweenRotation(this, fish.transform(), LookRotation(Normalized(facing)), kFacingTurn);
}

void LevelTutorial::SpawnNearPlayer(CharacterView& fish) const {
    // The place is set while the fish is still switched off, so that it is not seen where it stood
    // before.
    fish.transform().setPosition(GetFishSpawnPosition());
    fish.object().SetActive(true);
}

Vector3 LevelTutorial::GetFishSpawnPosition() const {
    const Grid& grid = NavigationGrid::active()->grid();
    const Vector3 player = _playerView->transform().position();
    // The walkable node nearest to the player is the fallback, kept if none of the tries does
    // better. Its area also defines what counts as reachable.
    Vector3 best = BFSNodeFinder(player).GetNearestWalkableNode();
    const Grid::Area reachable = grid.AreaAt(XZ(best));
    // Each try takes a random point within the radius and snaps it to a walkable node. If the
    // nodes lie 3, 5 and 4 away and the one at 5 is in another area, the one at 4 wins.
    for (int tried = 0; tried < kSpawnTries; ++tried) {
        const Vector3 offset = XZ(Random::InsideUnitCircle()) * _secondFishSpawnRadius;
        const Vector3 node = BFSNodeFinder(player + offset).GetNearestWalkableNode();
        // A fish behind the gate could never be eaten, and the gate would never open.
        if (grid.AreaAt(XZ(node)) == reachable && SqrDistance(node, player) > SqrDistance(best, player)) {
            best = node;
        }
    }
    return best;
}

}  // namespace minnow
