/*
 * A pooled button that carries one fish config from Initialize to ReturnItem. A click tries to
 * open the tutorial popup with that config, and only when the popup accepts does the button fade
 * out and go back to the pool.
 */
#include "flow/levels/fishes/TutorialFishInfoButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/images/Image.h"
#include "flow/levels/fishes/FishTutorialPopup.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "services/popups/PopupStorage.h"

namespace minnow {

void TutorialFishInfoButton::Describe(Fields<TutorialFishInfoButton>& fields) {
    fields.Data("_canvasGroup", &TutorialFishInfoButton::_canvasGroup);
    fields.Data("_button", &TutorialFishInfoButton::_button);
    fields.Data("_icon", &TutorialFishInfoButton::_icon);
    fields.Bind(&TutorialFishInfoButton::_popupStorage);
}

void TutorialFishInfoButton::Initialize(const CharacterConfig& config) {
    _config = config;
    FadeTo(1, 0.35f);
    _icon->setSprite(config.icon);
    _button->onClick.AddListener(this, &TutorialFishInfoButton::OnClick);
}

void TutorialFishInfoButton::ReturnItem() {
    // Undoes what Initialize and the fade-out left behind. The listener has to go because
    // Initialize adds it again at each reuse.
    _config = nullptr;
    _button->onClick.RemoveListener(this);
    _canvasGroup->setAlpha(1);
}

void TutorialFishInfoButton::OnClick() {
    // A popup busy with another fish returns false. The button then stays as it is and can be
    // clicked again later.
    if (_popupStorage->Get<FishTutorialPopup>()->TryShow(*_config)) {
        FadeTo(0, 0.25f).OnComplete([this] { ReturnToPool(); });
    }
}

Tween TutorialFishInfoButton::FadeTo(float alpha, float duration) {
    // A fade still running under this tag is stopped first, so that a quick click during the
    // fade-in does not leave two tweens driving the same alpha.
    KillTweens(this);
    return TweenFade(this, *_canvasGroup, alpha, duration).SetTag(this);
}

}  // namespace minnow
