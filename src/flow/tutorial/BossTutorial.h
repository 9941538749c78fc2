#pragma once

#include "core/modules/IModulesUser.h"

namespace minnow {

class CharacterConfig;
class EventCameraView;
class FishTutorialPopupTrigger;

/// On the first visit to its level, shows where the hidden boss lurks, and then the boss's silhouette.
class BossTutorial final : public Component, public ISceneModulesUser {
public:
    static void Describe(Fields<BossTutorial>& fields);

private:
    void OnFirstFrame() override;
    void ShowSilhouette();

    Ref<CharacterConfig> _hiddenConfig;
    Ref<EventCameraView> _cameraView;
    float _showPopupDelay = 0;  // seconds from the start of the shot
    float _startDelay = 3;      // seconds from the start of the level

    Ref<FishTutorialPopupTrigger> _tutorialTrigger;
};

}  // namespace minnow
