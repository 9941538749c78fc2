#pragma once

#include "flow/levels/ending/RewardPopup.h"

namespace minnow {

/// The victory popup. The win is paid at once, and the popup and the coin counter count it up a little later.
class LevelCompletePopup final : public RewardPopup {
public:
    static void Describe(Fields<LevelCompletePopup>& fields);

private:
    void OnEnable() override;
    void OnLevelComplete();

    float _showDelay = 0;        // seconds from the win to the popup
    float _rewardShowDelay = 0;  // seconds from the popup to the count
};

}  // namespace minnow
