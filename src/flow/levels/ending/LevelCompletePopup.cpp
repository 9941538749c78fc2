#include "flow/levels/ending/LevelCompletePopup.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "flow/levels/ending/LevelCondition.h"
#include "flow/levels/ending/LevelRewardCalculator.h"
#include "services/currencies/CurrencyModel.h"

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

void LevelCompletePopup::OnAppPause(bool paused) {
    // A phone may end a paused game without another word.
    if (paused) {
        Pay(false);
    }
}

void LevelCompletePopup::OnLevelComplete() {
    _unpaidReward = rewards().GetVictoryReward();
    DelayedCall(this, _showDelay, [this] {
        Show();
        CountUp(rewards().GetVictoryReward(), _rewardShowDelay);
        Pay(true);
    });
}

void LevelCompletePopup::Pay(bool callEvent) {
    if (const int reward = std::exchange(_unpaidReward, 0)) {
        softCurrencyModel->Earn(static_cast<float>(reward), callEvent);
    }
}

}  // namespace minnow
