/*
 * Raises and lifts the cover over a scene load. From its first frame on it also listens to the
 * load manager's progress signal and moves the slider and its label.
 */
#include "core/scenes/LoadingScreen.h"

#include <fmt/format.h>

#include "core/maths/NumberExtensions.h"
#include "core/scenes/SceneLoadManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace minnow {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void LoadingScreen::Describe(Fields<LoadingScreen>& fields) {
    fields.Requires<CanvasGroup>();
    fields.Data("_slider", &LoadingScreen::_slider);
    fields.Data("_sliderText", &LoadingScreen::_sliderText);
}

void LoadingScreen::Show() {
    // The last load's fade would otherwise lift the screen in the middle of this one.
    KillTweens(this);
    object().SetActive(true);
    GetComponent<CanvasGroup>()->setAlpha(1);
    OnShow();
}

void LoadingScreen::Hide(bool animate) {
    // This path returns before OnHide, so overrides hear only of animated hides.
    if (!animate) {
        object().SetActive(false);
        return;
    }
    KillTweens(this);
    // The tag is what lets KillTweens(this) find the fade when Show comes before its end.
    TweenFade(this, *GetComponent<CanvasGroup>(), 0, kFadeSeconds).SetTag(this).OnComplete([this] {
        object().SetActive(false);
    });
    OnHide();
}

void LoadingScreen::OnFirstFrame() {
    SceneLoadManager::instance()->onLoadingProgressChange.On(this, &LoadingScreen::ShowProgress);
}

void LoadingScreen::ShowProgress(float progress) {
    _slider->setValue(progress);
    // The signal carries a fraction: 0.75 reads as 75%.
    _sliderText->setText(fmt::format("{}%", ToInt(progress * 100)));
}

}  // namespace minnow
