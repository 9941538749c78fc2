#pragma once

#include "flow/levels/ending/RewardPopup.h"

namespace minnow {

class IAnalytics;

/// The defeat popup, which opens when the player dies and pays a consolation.
class LevelEndPopup final : public RewardPopup {
public:
    static void Describe(Fields<LevelEndPopup>& fields);

    IAnalytics& analytics() const;

    /// Pays, and shows the popup.
    void ShowPopup();

private:
    void OnEnable() override;
    void OnPlayerDie();

    Ref<Object> _diePanel;
    float _textAnimationDelay = 0;  // seconds
};

}  // namespace minnow
