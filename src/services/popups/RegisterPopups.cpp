/*
 * Adds the popup components to a registry in one call; PopupGuard is abstract, so only classes
 * derived from it can be registered.
 */
#include "services/popups/RegisterPopups.h"

#include "engine/content/Registry.h"
#include "services/popups/ClosePopupButton.h"
#include "services/popups/OpenPopupButton.h"
#include "services/popups/PopupInstaller.h"

namespace minnow {

void RegisterPopups(Registry& registry) {
    registry.Add<ClosePopupButton, DefaultPopup, OpenPopupButton, PopupInstaller, PopupStorage>();
}

}  // namespace minnow
