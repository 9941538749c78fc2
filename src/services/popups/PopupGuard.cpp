#include "services/popups/PopupGuard.h"

#include <utility>

namespace minnow {

void PopupGuard::Describe(Fields<PopupGuard>& fields) {
    fields.Requires<BasePopup>();
    fields.InjectMethod(&PopupGuard::OnInject);
}

void PopupGuard::OnInject() {
    BasePopup& popup = *GetComponent<BasePopup>();
    popup.showStarted.On(this, &PopupGuard::OnShowStarted);
    popup.hideCompleted.On(this, &PopupGuard::OnHideCompleted);
}

void PopupGuard::OnShowStarted() {
    BasePopup& guarded = GetPopupToGuardFrom();
    // Reopened before its hide was over, the popup still owes the guarded one its return.
    _previouslyShown = _previouslyShown || !guarded.isHidden();
    guarded.showBlocker.Add(this);
    guarded.Hide();
}

void PopupGuard::OnHideCompleted() {
    BasePopup& guarded = GetPopupToGuardFrom();
    guarded.showBlocker.Remove(this);
    if (std::exchange(_previouslyShown, false)) {
        guarded.Show();
    }
}

}  // namespace minnow
