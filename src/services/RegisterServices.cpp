#include "services/RegisterServices.h"

#include "engine/content/Registry.h"
#include "services/analytics/RegisterAnalytics.h"
#include "services/animation/RegisterAnimationBindings.h"
#include "services/cameras/RegisterCameras.h"
#include "services/debug/RegisterDebug.h"
#include "services/effects/RegisterEffects.h"
#include "services/haptics/RegisterHaptics.h"
#include "services/movement/RegisterMovement.h"
#include "services/settings/RegisterSettings.h"
#include "services/sounds/RegisterSounds.h"

namespace minnow {

void RegisterServices(engine::Registry& registry) {
    RegisterAnimationBindings(registry);
    RegisterCameras(registry);
    RegisterEffects(registry);
    RegisterMovement(registry);
    RegisterAnalytics(registry);
    RegisterHaptics(registry);
    RegisterDebug(registry);
    RegisterSettings(registry);
    RegisterSounds(registry);
}

}  // namespace minnow
