#pragma once

#include "services/popups/BasePopup.h"

namespace minnow {

/// Shows the result of a draw. The `TalentDrawer` in its content does the drawing.
class TalentCardDrawPopup final : public TypePopup {
public:
    /// Whether a `Show` would draw a talent. While the last one is open or fading, it would not.
    bool isReady() const { return !_onScreen && !showBlocker.isBlocked(); }

private:
    void OnShowStart() override { _onScreen = true; }
    void OnHideComplete() override { _onScreen = false; }

    bool _onScreen = false;
};

}  // namespace minnow
