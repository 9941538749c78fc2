/*
 * Splits a reward into the payment and its display. Pay credits the whole sum through the currency
 * presenter without showing it, and CountUp then runs the label and the coin counter up to the
 * same sum. A derived popup has to call both with the same reward, or the counter and the balance
 * drift apart.
 */
#include "flow/levels/ending/RewardPopup.h"

#include <utility>

#include "engine/tween/ValueTweens.h"
#include "engine/ui/Text.h"
#include "flow/levels/ending/LevelRewardCalculator.h"
#include "services/currencies/CurrencyPresenter.h"
#include "services/effects/configs/PunchConfig.h"
#include "services/effects/punches/TransformPuncher.h"

namespace minnow {

void RewardPopup::Describe(Fields<RewardPopup>& fields) {
    fields.Extends<BasePopup>();
    fields.Data("_rewardAmountLabel", &RewardPopup::_rewardAmountLabel);
    fields.Data("_textAnimationDuration", &RewardPopup::_textAnimationDuration).AtLeast(0);
    fields.Data("_completePunch", &RewardPopup::_completePunch);
    fields.Inject(&RewardPopup::_coins);
}

void RewardPopup::Prepare() {
    _rewardAmountLabel->setText("0");
}

LevelRewardCalculator& RewardPopup::rewards() const {
    return *modules().GetModule<LevelRewardCalculator>();
}

void RewardPopup::Pay(int reward) const {
    _coins->EarnUnseen(static_cast<float>(reward));
}

void RewardPopup::CountUp(int reward, float delay) {
    Prepare();
    _countedIn = 0;
    const auto show = [this](int amount) {
        _rewardAmountLabel->setText(std::to_string(amount));
        // The tween gives running totals but the counter takes steps, so each call passes on the
        // difference from the last total. Totals of 300, 700 and 1000 count in 300, 400 and 300,
        // which add up to 1000.
        _coins->CountIn(static_cast<float>(amount - std::exchange(_countedIn, amount)));
    };
    TweenInt(this, 0, reward, _textAnimationDuration, show).SetDelay(delay).OnComplete([this] {
        modules().GetModule<TransformPuncher>()->Punch(_rewardAmountLabel->transform(), *_completePunch);
    });
}

}  // namespace minnow
