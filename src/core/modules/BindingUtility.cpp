/*
 * Collects the `Bind` sockets of an object's components and fills each from the first source that
 * has its class. The cross-scene container is asked before the given map, so a run-wide module
 * wins over a local one.
 */
#include "core/modules/BindingUtility.h"

#include "core/modules/CrossSceneContainer.h"
#include "engine/base/Log.h"

namespace minnow::BindingUtility {

std::vector<BindField> GetFieldsToBind(Component& component) {
    return component.classInfo().Sockets(component, Field::Role::Bind);
}

std::vector<BindField> GetFieldsToBind(const Object& object) {
    std::vector<BindField> fields;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        // The object's own transform is left out of the collection.
        if (component != &object.transform()) {
            std::ranges::copy(GetFieldsToBind(*component), std::back_inserter(fields));
        }
    }
    return fields;
}

void BindAllFields(const Object& object, const ModuleMap& modules) {
    for (const BindField& field : GetFieldsToBind(object)) {
        const std::string name = FullTypeName(field.type());
        LogInfo("[Try Cross Scene Bind] {}", name);
        if (CrossSceneContainer::TryToBindField(field)) {
            continue;
        }
        LogInfo("[Try Local Bind] {}", name);
        // With no module in either place the field is left as it was, and only the two attempts
        // show in the log.
        if (modules.TryToBind(field)) {
            LogInfo("[Local Bind] {}", name);
        }
    }
}

}  // namespace minnow::BindingUtility
