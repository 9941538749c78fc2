/*
 * Binds a new analytics channel to the `IAnalytics` interface in a container, with the channel's
 * type as the template argument.
 */
#pragma once

#include "engine/inject/Container.h"
#include "engine/inject/Installer.h"
#include "services/analytics/DebugAnalytics.h"
#include "services/analytics/VuroAnalytics.h"

namespace minnow {

/// Offers one channel to whoever has an `IAnalytics` injected.
template <class Channel>
class AnalyticsInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<IAnalytics>(container.BindNew<Channel>());
    }
};

// Plain named classes, which `RegisterAnalytics` can add to the registry without spelling out the
// template.
class VuroAnalyticsInstaller final : public AnalyticsInstaller<VuroAnalytics> {};
class DebugAnalyticsInstaller final : public AnalyticsInstaller<DebugAnalytics> {};

}  // namespace minnow
