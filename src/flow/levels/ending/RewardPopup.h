#pragma once

#include "services/popups/BasePopup.h"

namespace engine {
class Text;
}

namespace minnow {

class LevelRewardCalculator;
class PunchConfig;
class SoftCurrencyModel;

/// What the victory and defeat popups share: a label that counts up to the coins they pay.
class RewardPopup : public TypePopup {
public:
    static void Describe(Fields<RewardPopup>& fields);

    /// Sets the label to 0.
    void Prepare();

    Ref<SoftCurrencyModel> softCurrencyModel;

protected:
    LevelRewardCalculator& rewards() const;
    /// Counts from 0 after `delay` seconds, and punches the label at the end. It pays nothing.
    void CountUp(int reward, float delay);

private:
    Ref<Text> _rewardAmountLabel;
    float _textAnimationDuration = 0;  // seconds
    Ref<PunchConfig> _completePunch;
};

}  // namespace minnow
