/*
 * Shows one fish at a time and refuses others until the player continues. TryShow claims the popup
 * through _isInit, fills it and listens to the continue button, and OnContinue undoes all of this
 * before it hides the popup. Fill keeps the button hidden for a delay, so the popup can't be
 * clicked away at once.
 */
#include "flow/levels/fishes/FishTutorialPopup.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"
#include "gameplay/enemies/CharacterConfig.h"

namespace minnow {

void FishTutorialPopup::Describe(Fields<FishTutorialPopup>& fields) {
    fields.Extends<BasePopup>();
    fields.Data("_bossLabel", &FishTutorialPopup::_bossLabel);
    fields.Data("_nameLabel", &FishTutorialPopup::_nameLabel);
    fields.Data("_levelLabel", &FishTutorialPopup::_levelLabel).Optional();
    fields.Data("_attackLabel", &FishTutorialPopup::_attackLabel);
    fields.Data("_fishIcon", &FishTutorialPopup::_fishIcon);
    fields.Data("_continueButton", &FishTutorialPopup::_continueButton);
    fields.Data("_continueDelay", &FishTutorialPopup::_continueDelay).AtLeast(0);
}

void FishTutorialPopup::OnContinue() {
    // OnContinue is public and can come before the delay is over. Without the kill, the pending
    // call would still switch the button on afterwards.
    _continueTween.Kill();
    _isInit = false;
    _continueButton->onClick.RemoveListener(this);
    Hide();
}

bool FishTutorialPopup::TryShow(const CharacterConfig& config, bool hidden) {
    // The exchange tests and claims in one step. A second call while a fish is up gets true back
    // and leaves the text, the icon and the listener of the first untouched.
    if (std::exchange(_isInit, true)) {
        return false;
    }
    Fill(config, hidden);
    _continueButton->onClick.AddListener(this, &FishTutorialPopup::OnContinue);
    Show();
    return true;
}

void FishTutorialPopup::Fill(const CharacterConfig& config, bool hidden) {
    _nameLabel->setText(config.label);
    _nameLabel->object().SetActive(!hidden);
    _bossLabel->object().SetActive(config.isBoss);
    if (_levelLabel) {
        _levelLabel->object().SetActive(false);
    }
    _attackLabel->setText(config.description);
    _fishIcon->setSprite(config.icon);
    // Tinting the sprite black leaves only its outline, while white shows it in its own colors. It
    // is set both ways because the same image serves the next fish.
    _fishIcon->setColor(hidden ? kBlack : kWhite);

    _continueButton->object().SetActive(false);
    _continueTween.Kill();
    _continueTween = DelayedCall(this, _continueDelay, [this] { _continueButton->object().SetActive(true); });
}

}  // namespace minnow
