#include "services/RegisterServices.h"

#include "engine/content/Registry.h"
#include "services/movement/RegisterMovement.h"

namespace minnow {

void RegisterServices(engine::Registry& registry) {
    RegisterMovement(registry);
}

}  // namespace minnow
