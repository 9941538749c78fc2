#include "flow/RegisterFlow.h"

#include "engine/content/Registry.h"
#include "flow/levels/RegisterLevels.h"
#include "flow/startup/Loading.h"
#include "flow/tutorial/RegisterTutorial.h"

namespace minnow {

void RegisterFlow(engine::Registry& registry) {
    registry.Add<Loading>();
    RegisterLevels(registry);
    RegisterTutorial(registry);
}

}  // namespace minnow
