#include "flow/tutorial/SendCheckpoint.h"

#include "core/modules/Modules.h"
#include "services/analytics/IAnalytics.h"

namespace minnow {

void SendCheckpoint(const std::string& name) {
    // A scene that is started on its own has no analytics.
    if (const Ref<IAnalytics> analytics = Modules::Get<IAnalytics>()) {
        analytics->SendCheckpoint(name);
    }
}

}  // namespace minnow
