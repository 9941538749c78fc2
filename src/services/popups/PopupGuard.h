#pragma once

#include "services/popups/BasePopup.h"

namespace minnow {

/// Keeps another popup hidden while the one on its own object is open, and brings it back afterwards.
class PopupGuard : public Component {
public:
    static void Describe(Fields<PopupGuard>& fields);

protected:
    virtual BasePopup& GetPopupToGuardFrom() = 0;

private:
    void OnInject();
    void OnShowStarted();
    void OnHideCompleted();

    bool _previouslyShown = false;
};

}  // namespace minnow
