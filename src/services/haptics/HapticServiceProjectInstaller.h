#pragma once

#include "engine/inject/Container.h"
#include "engine/inject/Installer.h"
#include "services/haptics/HapticService.h"

namespace minnow {

/// Offers a haptic service to whoever has an `IHapticService` injected.
class HapticServiceProjectInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<IHapticService>(container.BindNew<HapticService>());
    }

    /// Phone packagers grant the right to vibrate only to a program that holds a call like this.
    [[noreturn]] static void ClaimVibration() {
        Haptics::current().Vibrate();
        throw std::logic_error("Never call this method!");
    }
};

}  // namespace minnow
