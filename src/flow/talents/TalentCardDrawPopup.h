#pragma once

#include <optional>

#include "flow/talents/TalentModel.h"
#include "services/popups/BasePopup.h"

namespace minnow {

/// Shows the result of a draw. The `TalentDrawer` in its content does the drawing.
class TalentCardDrawPopup final : public TypePopup {
public:
    /// Whether a `Show` would draw a talent. While the last one is open or fading, it would not.
    bool isReady() const { return !_onScreen && !showBlocker.isBlocked(); }

    /// Shows a draw that is bought: its star is saved with the bill.
    void ShowBought(const DrawBill& bill) {
        _bill = bill;
        Show();
        _bill.reset();
    }
    /// While a bought draw is being shown.
    const std::optional<DrawBill>& bill() const { return _bill; }

private:
    void OnShowStart() override { _onScreen = true; }
    void OnHideComplete() override { _onScreen = false; }

    bool _onScreen = false;
    std::optional<DrawBill> _bill;
};

}  // namespace minnow
