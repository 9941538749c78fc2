/*
 * Adds the debug components to the registry; `StatsDisplay` is abstract, so only its canvas
 * subclass is listed.
 */
#include "services/debug/RegisterDebug.h"

#include "engine/content/Registry.h"
#include "services/debug/LineArrange.h"
#include "services/debug/SetScale.h"
#include "services/debug/StatsDisplayCanvas.h"

namespace minnow {

void RegisterDebug(Registry& registry) {
    registry.Add<LineArrange, SetScale, StatsDisplayCanvas>();
}

}  // namespace minnow
