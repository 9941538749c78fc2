#include "flow/levels/ending/LevelCompletePopup.h"

#include "engine/tween/Tween.h"
#include "flow/levels/ending/LevelCondition.h"
#include "flow/levels/ending/LevelRewardCalculator.h"

namespace minnow {

void LevelCompletePopup::Describe(Fields<LevelCompletePopup>& fields) {
    fields.Extends<RewardPopup>();
    fields.Data("_showDelay", &LevelCompletePopup::_showDelay).AtLeast(0);
    fields.Data("_rewardShowDelay", &LevelCompletePopup::_rewardShowDelay).AtLeast(0);
}

void LevelCompletePopup::OnEnable() {
    modules().GetModule<LevelCondition>()->onComplete.WhileEnabled(this,
                                                                   &LevelCompletePopup::OnLevelComplete);
}

void LevelCompletePopup::OnLevelComplete() {
    // Paid before the win is saved: a kill between the two may cost a replay, never the coins of a win.
    Pay(rewards().GetVictoryReward());
    DelayedCall(this, _showDelay, [this] {
        Show();
        CountUp(rewards().GetVictoryReward(), _rewardShowDelay);
    });
}

}  // namespace minnow
