/*
 * Passes one registry through the registration function of each service in turn, so that a caller
 * needs to know a single entry point for the whole layer. Nothing is kept here: what is registered
 * is decided in the functions called.
 */
#include "services/RegisterServices.h"

#include "engine/content/Registry.h"
#include "services/analytics/RegisterAnalytics.h"
#include "services/animation/RegisterAnimationBindings.h"
#include "services/cameras/RegisterCameras.h"
#include "services/currencies/RegisterCurrencies.h"
#include "services/debug/RegisterDebug.h"
#include "services/effects/RegisterEffects.h"
#include "services/flights/RegisterFlights.h"
#include "services/haptics/RegisterHaptics.h"
#include "services/levelled/RegisterLevelledUpgrades.h"
#include "services/messages/RegisterMessages.h"
#include "services/movement/RegisterMovement.h"
#include "services/pause/RegisterPause.h"
#include "services/pointers/RegisterPointers.h"
#include "services/popups/RegisterPopups.h"
#include "services/settings/RegisterSettings.h"
#include "services/sounds/RegisterSounds.h"
#include "services/views/RegisterViews.h"
#include "services/widgets/RegisterWidgets.h"

namespace minnow {

// A new service needs both its include above and its call here. Without the call the code still
// builds, but content does not get to know the classes. An exception from one call leaves the
// services after it unregistered.
void RegisterServices(Registry& registry) {
    RegisterAnalytics(registry);
    RegisterAnimationBindings(registry);
    RegisterCameras(registry);
    RegisterCurrencies(registry);
    RegisterDebug(registry);
    RegisterEffects(registry);
    RegisterFlights(registry);
    RegisterHaptics(registry);
    RegisterLevelledUpgrades(registry);
    RegisterMessages(registry);
    RegisterMovement(registry);
    RegisterPause(registry);
    RegisterPointers(registry);
    RegisterPopups(registry);
    RegisterSettings(registry);
    RegisterSounds(registry);
    RegisterViews(registry);
    RegisterWidgets(registry);
}

}  // namespace minnow
