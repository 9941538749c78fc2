#pragma once

#include "flow/levels/ending/RewardPopup.h"

namespace minnow {

/// The victory popup. It pays the win as it shows, or earlier if the player leaves before that.
class LevelCompletePopup final : public RewardPopup {
public:
    static void Describe(Fields<LevelCompletePopup>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { Pay(false); }
    void OnAppPause(bool paused) override;
    void OnLevelComplete();
    void Pay(bool callEvent);

    float _showDelay = 0;        // seconds from the win to the popup
    float _rewardShowDelay = 0;  // seconds from the popup to the count

    int _unpaidReward = 0;
};

}  // namespace minnow
