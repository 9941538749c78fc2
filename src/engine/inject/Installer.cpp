/*
 * Hands each component listed in content to the container, keyed by the type its own class info
 * reports, not by `Component`.
 */
#include "engine/inject/Installer.h"

#include "engine/inject/Container.h"

namespace engine {

void InstanceInstaller::Describe(Fields<InstanceInstaller>& fields) {
    fields.Data("_instances", &InstanceInstaller::_instances);
}

void InstanceInstaller::InstallBindings(Container& container) {
    for (const Ref<Component>& instance : _instances) {
        container.Bind(*instance->classInfo().type, *instance);
    }
}

}  // namespace engine
