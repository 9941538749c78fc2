#pragma once

#include "services/popups/BasePopup.h"

namespace engine {
class Text;
}

namespace minnow {

class LevelRewardCalculator;
class PunchConfig;
class SoftCurrencyPresenter;

/// What the victory and defeat popups share: a label that counts up to the coins they pay, and the coin
/// counter that counts them in alongside, as it does coins that fly to it.
class RewardPopup : public TypePopup {
public:
    static void Describe(Fields<RewardPopup>& fields);

    /// Sets the label to 0.
    void Prepare();

protected:
    LevelRewardCalculator& rewards() const;
    /// Pays at once, so that no end of the scene can lose the coins, and leaves them off the coin counter.
    void Pay(int reward) const;
    /// Counts from 0 after `delay` seconds, on the label and into the coin counter, and punches the label at
    /// the end. It pays nothing.
    void CountUp(int reward, float delay);

private:
    Ref<Text> _rewardAmountLabel;
    float _textAnimationDuration = 0;  // seconds
    Ref<PunchConfig> _completePunch;
    Ref<SoftCurrencyPresenter> _coins;

    int _countedIn = 0;  // of the reward on the label, what the coin counter has been told
};

}  // namespace minnow
