/*
 * Adds the pause manager and the two components that hold its pause to the registry.
 */
#include "services/pause/RegisterPause.h"

#include "engine/content/Registry.h"
#include "services/pause/ApplicationPauseHandler.h"
#include "services/pause/PopupPauser.h"

namespace minnow {

void RegisterPause(Registry& registry) {
    registry.Add<ApplicationPauseHandler, PauseManager, PopupPauser>();
}

}  // namespace minnow
