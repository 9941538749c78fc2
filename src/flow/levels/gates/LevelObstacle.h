#pragma once

#include "core/modules/IModulesUser.h"

namespace engine {
class Text;
}

namespace minnow {

class BasePopup;
class CharacterConfig;
class FishTutorialPopupTrigger;
class PlayerLevelModule;
class ViewPresenter;

/// A gate that opens when the player reaches its level, and holds that level's upgrade offer back meanwhile.
class LevelObstacle final : public Component, public ISceneModulesUser {
public:
    static void Describe(Fields<LevelObstacle>& fields);

    int targetLevel() const { return _targetLevel; }
    bool showsUpgradePopup() const { return _showUpgradePopup; }
    /// From the moment it begins to open.
    bool isOpening() const { return _isOpening; }

    /// Opens if the player has reached the target level.
    void TryToHide();
    /// Opens, whatever the player's level. A gate opens only once.
    void Hide();
    void Open() { Hide(); }
    /// Lets go of the upgrade popup, and shows it a moment later.
    void ShowUpgrades();

private:
    void OnEnable() override;
    void OnViewComplete();
    void PresentBoss();

    PlayerLevelModule& levelModule() const;
    BasePopup& upgradePopUp() const;
    BasePopup& bossPopup() const;

    Ref<ViewPresenter> _view;
    Ref<Collider> _collider;
    bool _show = false;  // it opens by showing its views, not by hiding them
    Ref<Text> _targetLevelLabel;
    int _targetLevel = 0;
    Ref<CharacterConfig> _bossConfig;  // presented when the gate opens, unless the player has met it
    float _popupShowDelay = 0.65f;     // seconds
    bool _showUpgradePopup = true;
    Ref<FishTutorialPopupTrigger> _tutorialTrigger;

    bool _isOpening = false;
};

}  // namespace minnow
