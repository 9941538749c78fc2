#include "services/RegisterServices.h"

#include "engine/content/Registry.h"
#include "services/analytics/RegisterAnalytics.h"
#include "services/haptics/RegisterHaptics.h"
#include "services/movement/RegisterMovement.h"

namespace minnow {

void RegisterServices(engine::Registry& registry) {
    RegisterMovement(registry);
    RegisterAnalytics(registry);
    RegisterHaptics(registry);
}

}  // namespace minnow
