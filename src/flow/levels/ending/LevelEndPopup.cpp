/*
 * Turns the player's death into a defeat popup with a reward. OnEnable subscribes to the death,
 * OnPlayerDie reports it and switches on the die panel, and ShowPopup runs the counting and paying
 * inherited from RewardPopup. ShowPopup is public and does neither the reporting nor the panel.
 */
#include "flow/levels/ending/LevelEndPopup.h"

#include "core/modules/Modules.h"
#include "flow/levels/ending/LevelRewardCalculator.h"
#include "flow/levels/progress/LevelManager.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"
#include "services/analytics/IAnalytics.h"

namespace minnow {

void LevelEndPopup::Describe(Fields<LevelEndPopup>& fields) {
    fields.Extends<RewardPopup>();
    fields.Data("_diePanel", &LevelEndPopup::_diePanel);
    fields.Data("_textAnimationDelay", &LevelEndPopup::_textAnimationDelay).AtLeast(0);
}

IAnalytics& LevelEndPopup::analytics() const {
    return *Modules::Get<IAnalytics>();
}

void LevelEndPopup::OnEnable() {
    modules().GetModule<PlayerView>()->healthModule().onDie.WhileEnabled(this, &LevelEndPopup::OnPlayerDie);
}

void LevelEndPopup::OnPlayerDie() {
    LevelManager::MarkTutorialCompleted();
    // The event name is the current level's id with a suffix, so an id of "level_3" is sent as
    // "level_3_PlayerDie".
    analytics().SendDesignEvent(LevelManager::instance()->GetCurrentLevelId() + "_PlayerDie");
    _diePanel->SetActive(true);
    ShowPopup();
}

void LevelEndPopup::ShowPopup() {
    const int reward = rewards().GetDefeatReward();
    // CountUp comes before Show because it sets the label to 0 at once, so the popup does not open
    // with an old amount.
    CountUp(reward, _textAnimationDelay);
    Pay(reward);
    Show();
}

}  // namespace minnow
