/*
 * Registers the binder and both installers; the channels are left out, since those classes create
 * them.
 */
#include "services/analytics/RegisterAnalytics.h"

#include "engine/content/Registry.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/analytics/CrossSceneInstancesBinder.h"

namespace minnow {

void RegisterAnalytics(Registry& registry) {
    registry.Add<CrossSceneInstancesBinder, DebugAnalyticsInstaller, VuroAnalyticsInstaller>();
}

}  // namespace minnow
