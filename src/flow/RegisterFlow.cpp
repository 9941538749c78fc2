#include "flow/RegisterFlow.h"

#include "engine/content/Registry.h"
#include "flow/tutorial/RegisterTutorial.h"

namespace minnow {

void RegisterFlow(engine::Registry& registry) {
    RegisterTutorial(registry);
}

}  // namespace minnow
