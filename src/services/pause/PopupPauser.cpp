#include "services/pause/PopupPauser.h"

namespace minnow {

void PopupPauser::Describe(Fields<PopupPauser>& fields) {
    fields.Requires<BasePopup>();
}

void PopupPauser::OnEnable() {
    // These outlast a disable, or a pause that is held then would never be released.
    popup().showStarted.On(this, &PopupPauser::OnShowStarted, /*single=*/true);
    popup().hideCompleted.On(this, &PopupPauser::OnHideCompleted, /*single=*/true);
}

void PopupPauser::OnShowStarted() {
    upgradeManager()->Pause(this);
}

void PopupPauser::OnHideCompleted() {
    // An earlier listener may have shown it again.
    if (popup().isHidden()) {
        upgradeManager()->Continue(this);
    }
}

}  // namespace minnow
