/*
 * Looks up the scene's PopupStorage module when the bindings are installed and binds that one,
 * rather than have the container make another.
 */
#pragma once

#include "core/modules/SceneModulesContainer.h"
#include "engine/inject/Container.h"
#include "engine/inject/Installer.h"
#include "services/popups/PopupStorage.h"

namespace minnow {

/// Makes the scene's popup storage injectable.
class PopupInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind(SceneModulesContainer::GetModuleStatic<PopupStorage>());
    }
};

}  // namespace minnow
