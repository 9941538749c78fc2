/*
 * Drives an overlay with one transition at a time. A show waits, then Appear takes the pause,
 * starts listening for a tap and switches the object on for the fade. A hide gives up the pause
 * and the tap before it fades, and Disappear reports the end through onHide. Both begin with
 * Release, which therefore also runs when nothing is held.
 */
#include "flow/tutorial/TutorialMask.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Touches.h"
#include "engine/ui/UiTweens.h"
#include "services/pause/PauseManager.h"

namespace minnow {
namespace {

constexpr float kFadeIn = 0.5f;    // seconds
constexpr float kFadeOut = 0.35f;  // seconds

}  // namespace

void TutorialMask::Describe(Fields<TutorialMask>& fields) {
    fields.Requires<CanvasGroup>();
    fields.Data("_skipOnTap", &TutorialMask::_skipOnTap);
    fields.Data("_externalMask", &TutorialMask::_externalMask).Optional();
    fields.Data("_label", &TutorialMask::_label);
}

Tween TutorialMask::ShowMask(float delay, TweenCallback onStart) {
    Release();
    object().SetActive(false);
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    // The group is already transparent when Appear switches the object on, so the fade starts from
    // nothing, without a flash.
    group.setAlpha(0);
    _transition = StartSequence(this)
                      .AppendInterval(delay)
                      .AppendCallback([this, onStart = std::move(onStart)] { Appear(onStart); })
                      .Append(TweenFade(this, group, 1, kFadeIn));
    return _transition;
}

Tween TutorialMask::HideMask() {
    Release();
    _transition =
        TweenFade(this, *GetComponent<CanvasGroup>(), 0, kFadeOut).OnComplete([this] { Disappear(); });
    return _transition;
}

Tween TutorialMask::HideMask(float showTime) {
    // A new timed hide replaces the one that is waiting: after calls with 5 and then 2 seconds,
    // only the 2 count. A fade under way is left to run.
    _delayedHide.Kill();
    _delayedHide = DelayedCall(this, showTime, [this] { HideMask(); });
    return _delayedHide;
}

void TutorialMask::OnDestroy() {
    // A mask destroyed while its scene goes on must give back its pause, or the game would stay
    // stopped.
    if (!Scenes::current().isEnding()) {
        Release();
    }
}

Ref<PauseManager> TutorialMask::pauseManager() const {
    return hasModules() ? modules().TryGetModule<PauseManager>() : nullptr;
}

void TutorialMask::Appear(const TweenCallback& onStart) {
    if (const Ref<PauseManager> pause = pauseManager()) {
        pause->Pause(this);
    }
    if (_externalMask) {
        _externalMask->SetActive(true);
    }
    // Listening starts only now, so a tap during the delay does not dismiss a mask that nobody has
    // seen.
    if (_skipOnTap) {
        Touches::current().onTap.AddListener(this, [this](Vector2) { HideMask(); });
    }
    // The callback runs before the object is switched on, so what it changes is in place when the
    // mask appears.
    if (onStart) {
        onStart();
    }
    object().SetActive(true);
}

void TutorialMask::Disappear() {
    if (_externalMask) {
        _externalMask->SetActive(false);
    }
    object().SetActive(false);
    // Listeners are told last, so that nothing here undoes what they do to the mask.
    onHide.Dispatch();
}

void TutorialMask::Release() {
    _transition.Kill();
    _delayedHide.Kill();
    Touches::current().onTap.RemoveListener(this);
    if (const Ref<PauseManager> pause = pauseManager()) {
        pause->Continue(this);
    }
}

}  // namespace minnow
