#pragma once

#include <optional>

#include "core/modules/CrossModuleInstaller.h"
#include "services/analytics/VuroAnalytics.h"

namespace minnow {

/// Gives the run its analytics channel, under the interface by which game code asks for it.
class CrossSceneInstancesBinder final : public CrossModuleInstaller {
public:
    std::vector<Ref<ICrossSceneModule>> GetModules() override {
        if (container().TryGetModule<IAnalytics>()) {
            throw std::logic_error("The run has an analytics channel already");
        }
        container().modules.Set(typeid(IAnalytics), _analytics.emplace());
        return {};
    }

private:
    std::optional<VuroAnalytics> _analytics;
};

}  // namespace minnow
