#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class VirtualCamera;
}

namespace minnow {

class BossFightTrigger;
class CharacterView;
class GuideMask;
class LevelCondition;
class LevelObstacle;
class PauseManager;
class PlayerView;
class PopupStorage;
class TutorialCatchMask;
class TutorialDangerMask;
class TutorialMask;

/// The scripted first level: a greeting, one fish, a shoal, an upgrade, a fish that bites back, the gate and
/// the boss. The end of each step starts the next.
class LevelTutorial final : public Component {
public:
    static void Describe(Fields<LevelTutorial>& fields);

private:
    void Construct();
    void OnCreate() override;
    void OnFirstFrame() override;

    void FirstStep();
    void GroupStep();
    Routine UpgradeStep();
    void SecondStep();
    void GateStep();
    void BossStep();

    /// Stops the game with the camera on `target`, until the mask is tapped away.
    void Present(CharacterView& target, TutorialMask& mask, const std::string& message,
                 const std::string& name);
    /// Turns it towards the camera, a little towards the player too, so that its face and teeth are seen.
    void FaceTheCamera(CharacterView& fish);
    void SpawnNearPlayer(CharacterView& fish) const;
    /// The farthest of a few random places near the player that it can swim to.
    Vector3 GetFishSpawnPosition() const;
    bool IsGroupPaidWithoutOffer() const;

    Ref<CharacterView> _firstFish;
    float _firstMaskDelay = 0;  // seconds
    std::string _message = "Hunt these fishes!";
    std::vector<Ref<CharacterView>> _firstStepGroup;
    float _secondFishSpawnRadius = 0;  // round the player; for the group too
    Ref<CharacterView> _secondFish;
    float _secondMaskDelay = 0;  // seconds
    std::string _secondOrderMessage = "New fishes to hunt!";
    Ref<LevelObstacle> _bossGate;
    Ref<BossFightTrigger> _bossFightTrigger;
    Ref<CharacterView> _boss;
    std::string _bossMessage;
    Ref<VirtualCamera> _camera;  // on an object of its own, which is active only while a fish is presented

    Ref<PauseManager> _pauseManager;
    Ref<PopupStorage> _popupStorage;
    Ref<PlayerView> _playerView;
    Ref<GuideMask> _guideMask;
    Ref<TutorialCatchMask> _catchMask;
    Ref<TutorialDangerMask> _dangerMask;
    Ref<LevelCondition> _levelCondition;

    std::size_t _targetsToKill = 0;  // of the group
};

}  // namespace minnow
