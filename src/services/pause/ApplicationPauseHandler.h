#pragma once

#include "core/modules/IModulesUser.h"
#include "services/pause/PauseManager.h"

namespace minnow {

/// Holds the pause while the player is away: the application is in the background, or out of focus.
class ApplicationPauseHandler final : public Component, public ISceneModulesUser {
public:
    // One sender for both, so whichever of resume and focus comes first ends the pause.
    static constexpr const char* pauseId = "Pause";
    static constexpr const char* focusId = pauseId;

    Ref<PauseManager> pauseManager() const { return modules().GetModule<PauseManager>(); }

private:
    void OnAppPause(bool paused) override { SetHeld(pauseId, paused); }
    void OnAppFocus(bool focused) override { SetHeld(focusId, !focused); }
    void SetHeld(Sender sender, bool held) const;
};

}  // namespace minnow
