/*
 * Passes one registry through the flow's parts, adding Loading directly and leaving the other
 * types to each area's own function, so a new area needs a call here.
 */
#include "flow/RegisterFlow.h"

#include "engine/content/Registry.h"
#include "flow/levels/RegisterLevels.h"
#include "flow/menu/RegisterMenu.h"
#include "flow/spawning/RegisterSpawning.h"
#include "flow/startup/Loading.h"
#include "flow/talents/RegisterTalents.h"
#include "flow/tutorial/RegisterTutorial.h"

namespace minnow {

void RegisterFlow(engine::Registry& registry) {
    registry.Add<Loading>();
    RegisterLevels(registry);
    RegisterSpawning(registry);
    RegisterTutorial(registry);
    RegisterTalents(registry);
    RegisterMenu(registry);
}

}  // namespace minnow
