/*
 * Passes each hold or release on to the pause manager, and drops it while hasModules() is false.
 */
#include "services/pause/ApplicationPauseHandler.h"

namespace minnow {

void ApplicationPauseHandler::SetHeld(Sender sender, bool held) const {
    if (!hasModules()) {
        return;
    }
    if (held) {
        pauseManager()->Pause(sender);
    } else {
        pauseManager()->Continue(sender);
    }
}

}  // namespace minnow
