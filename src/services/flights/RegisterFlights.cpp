/*
 * Adds the canvas item, its pool and the spawn config to the registry that it is given.
 */
#include "services/flights/RegisterFlights.h"

#include "engine/content/Registry.h"
#include "services/flights/CanvasAnimateItemPool.h"
#include "services/flights/FlyInSpawnConfig.h"

namespace minnow {

void RegisterFlights(Registry& registry) {
    registry.Add<CanvasAnimateItem, CanvasAnimateItemPool, FlyInSpawnConfig>();
}

}  // namespace minnow
