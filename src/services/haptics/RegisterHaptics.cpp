/*
 * Adds two installers to the registry: one supplies the cross-scene module, the other binds the
 * service for injection.
 */
#include "services/haptics/RegisterHaptics.h"

#include "engine/content/Registry.h"
#include "services/haptics/HapticInstaller.h"
#include "services/haptics/HapticServiceProjectInstaller.h"

namespace minnow {

void RegisterHaptics(Registry& registry) {
    registry.Add<HapticInstaller, HapticServiceProjectInstaller>();
}

}  // namespace minnow
