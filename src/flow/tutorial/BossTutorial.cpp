/*
 * Asks the trigger on the first frame whether the hidden boss still needs its introduction, and if
 * so runs a sequence of two waits, with the camera view after the first and the popup after the
 * second. The boss is remembered only when the popup is due, so leaving the level during the waits
 * does not record it as seen.
 */
#include "flow/tutorial/BossTutorial.h"

#include "engine/base/Log.h"
#include "engine/tween/Sequence.h"
#include "flow/levels/fishes/FishTutorialPopup.h"
#include "flow/levels/fishes/FishTutorialPopupTrigger.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "services/popups/PopupStorage.h"
#include "services/views/EventCameraView.h"

namespace minnow {

void BossTutorial::Describe(Fields<BossTutorial>& fields) {
    fields.Data("_hiddenConfig", &BossTutorial::_hiddenConfig);
    fields.Data("_cameraView", &BossTutorial::_cameraView);
    fields.Data("_showPopupDelay", &BossTutorial::_showPopupDelay).AtLeast(0);
    fields.Data("_startDelay", &BossTutorial::_startDelay).AtLeast(0);
    fields.Bind(&BossTutorial::_tutorialTrigger);
}

void BossTutorial::OnFirstFrame() {
    const bool isNew = _tutorialTrigger->NeedToTutorial(*_hiddenConfig);
    LogInfo("Try Start Boss Tutorial {}", isNew ? "True" : "False");
    if (!isNew) {
        return;
    }
    LogInfo("Start Boss Tutorial");
    // The delays add up: with a start delay of 3 and a popup delay of 2, the camera view shows at
    // 3 seconds and the popup at 5.
    StartSequence(this)
        .AppendInterval(_startDelay)
        .AppendCallback([this] { _cameraView->Show().SetLink(object()); })
        .AppendInterval(_showPopupDelay)
        .AppendCallback([this] { ShowSilhouette(); });
}

void BossTutorial::ShowSilhouette() {
    _tutorialTrigger->Remember(*_hiddenConfig);
    modules().GetModule<PopupStorage>()->Get<FishTutorialPopup>()->ShowBossHidden(*_hiddenConfig);
}

}  // namespace minnow
