#include "services/pause/ApplicationPauseHandler.h"

namespace minnow {

void ApplicationPauseHandler::SetHeld(Sender sender, bool held) const {
    if (hasModules()) {
        held ? pauseManager()->Pause(sender) : pauseManager()->Continue(sender);
    }
}

}  // namespace minnow
