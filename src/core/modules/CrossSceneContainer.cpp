/*
 * Keeps one container for the run. The first to be created becomes the instance, gathers modules
 * from its own object and from the installers beside it, binds their fields, and then outlives its
 * scene.
 */
#include "core/modules/CrossSceneContainer.h"

#include "core/modules/ContainerOrder.h"
#include "core/modules/CrossModuleInstaller.h"

namespace minnow {

void CrossSceneContainer::Describe(Fields<CrossSceneContainer>& fields) {
    fields.Order(kCrossSceneContainerOrder);
}

bool CrossSceneContainer::TryToBindField(const BindField& field) {
    const Ref<CrossSceneContainer> container = instance();
    return container && container->modules.TryToBind(field);
}

void CrossSceneContainer::Add(ICrossSceneModule& module) {
    // The cast throws for a module that is not also a `Referable`.
    modules.Add(dynamic_cast<Referable&>(module));
}

void CrossSceneContainer::OnCreate() {
    if (instance()) {
        // Switched off first, so that the spare modules beside this one never come to life.
        object().SetActive(false);
        Destroy(object());
        return;
    }
    RunInstance<CrossSceneContainer>() = this;
    for (const auto& module : GetComponents<ICrossSceneModule>()) {
        Add(*module);
    }
    for (const auto& installer : GetComponents<CrossModuleInstaller>()) {
        for (const auto& module : installer->GetModules()) {
            Add(*module);
        }
    }
    // Binding waits until both loops are done, so a component here can receive a module that an
    // installer supplied, whatever their order.
    for (const BindField& field : BindingUtility::GetFieldsToBind(object())) {
        modules.TryToBind(field);
    }
    KeepAcrossScenes(object());
}

}  // namespace minnow
