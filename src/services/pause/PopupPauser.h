#pragma once

#include "core/modules/IModuleUser.h"
#include "services/pause/PauseManager.h"
#include "services/popups/BasePopup.h"

namespace minnow {

/// Holds the pause from the moment the popup on its object starts to show until it has finished hiding.
class PopupPauser final : public Component, public ISceneSingleModuleUser<PauseManager> {
public:
    static void Describe(Fields<PopupPauser>& fields);

    BasePopup& popup() const { return *GetComponent<BasePopup>(); }

private:
    void OnEnable() override;
    void OnShowStarted();
    void OnHideCompleted();
};

}  // namespace minnow
