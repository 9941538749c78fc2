/*
 * Opens a gate in a fixed chain: hold back the upgrade popup, play the view, clear the way, then
 * introduce the boss or offer the upgrades. Hide starts the chain and OnViewComplete carries it on
 * when the view is done. The gate itself is the key of the popup's blocker, so whichever branch
 * ends the chain must remove that same key before it shows the popup.
 */
#include "flow/levels/gates/LevelObstacle.h"

#include <utility>

#include "engine/navigation/NavigationGrid.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "flow/levels/fishes/FishTutorialPopupTrigger.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "services/popups/PopupStorage.h"
#include "services/views/ViewPresenter.h"

namespace minnow {

void LevelObstacle::Describe(Fields<LevelObstacle>& fields) {
    fields.Data("_view", &LevelObstacle::_view);
    fields.Data("_collider", &LevelObstacle::_collider);
    fields.Data("_show", &LevelObstacle::_show);
    fields.Data("_targetLevelLabel", &LevelObstacle::_targetLevelLabel);
    fields.Data("_targetLevel", &LevelObstacle::_targetLevel);
    fields.Data("_bossConfig", &LevelObstacle::_bossConfig).Optional();
    fields.Data("_popupShowDelay", &LevelObstacle::_popupShowDelay).AtLeast(0);
    fields.Data("_showUpgradePopup", &LevelObstacle::_showUpgradePopup);
    fields.Bind(&LevelObstacle::_tutorialTrigger);
}

PlayerLevelModule& LevelObstacle::levelModule() const {
    return modules().GetModule<PlayerView>()->levelModule();
}

BasePopup& LevelObstacle::upgradePopUp() const {
    return *levelModule().GetUpgradesPopup();
}

BasePopup& LevelObstacle::bossPopup() const {
    return *modules().GetModule<PopupStorage>()->Get("FishTutorialPopup");
}

void LevelObstacle::OnEnable() {
    _targetLevelLabel->setText(std::to_string(_targetLevel));
    levelModule().onLevelUp.WhileEnabled(this, &LevelObstacle::TryToHide);
    // Covers a player who already has the level when the gate is enabled and for whom no level-up
    // may follow.
    TryToHide();
}

void LevelObstacle::TryToHide() {
    // With a target level of 3, level 2 leaves the gate shut, and level 3 or 5 opens it.
    if (!_isOpening && levelModule().level() >= _targetLevel) {
        KillTweens(this);
        Hide();
    }
}

void LevelObstacle::Hide() {
    if (std::exchange(_isOpening, true)) {
        return;
    }
    if (_showUpgradePopup) {
        // The blocker stops later attempts to show the popup, and Hide closes it if the same
        // level-up has already opened it.
        upgradePopUp().showBlocker.Add(this);
        upgradePopUp().Hide();
    }
    // The view is already in its final state when both flags agree. A gate that opens by hiding
    // has _show false, so a view that is not showing gives false == false and the chain goes on at
    // once.
    if (_view->showed() == _show) {
        OnViewComplete();  // a view with nothing to play never calls back
    } else if (_show) {
        _view->Show(this, [this] { OnViewComplete(); });
    } else {
        _view->Hide(this, [this] { OnViewComplete(); });
    }
}

void LevelObstacle::OnViewComplete() {
    // The collider is switched off before the grid is updated, so that the region is worked out
    // without it and fish can find paths through the opening.
    _collider->setEnabled(false);
    NavigationGrid::active()->UpdateRegion(_collider->bounds());
    if (_bossConfig && _tutorialTrigger->NeedToTutorial(*_bossConfig)) {
        PresentBoss();
    } else {
        ShowUpgrades();
    }
}

void LevelObstacle::PresentBoss() {
    _tutorialTrigger->Trigger(*_bossConfig);
    // The upgrade offer waits until the boss popup has finished hiding, so the two are not on
    // screen together. Once drops the subscription after that first hide, since the same popup
    // also introduces other fish.
    bossPopup().hideCompleted.Once(this, [this] {
        if (_showUpgradePopup) {
            upgradePopUp().showBlocker.Remove(this);
            upgradePopUp().Show();
        }
    });
}

void LevelObstacle::ShowUpgrades() {
    if (_showUpgradePopup) {
        upgradePopUp().showBlocker.Remove(this);
        DelayedCall(this, _popupShowDelay, [this] { upgradePopUp().Show(); }).SetTag(this);
    }
}

}  // namespace minnow
