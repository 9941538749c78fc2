#pragma once

#include <vector>

#include "core/modules/ModuleMap.h"
#include "engine/scene/Object.h"

namespace minnow {

/// One field that a component's table marks with `fields.Bind(...)`. Good while the component lives.
using BindField = Socket;

/// Finds and fills the `Bind` fields of an object's own components.
namespace BindingUtility {

std::vector<BindField> GetFieldsToBind(Component& component);
std::vector<BindField> GetFieldsToBind(const Object& object);

/// Takes each field from the cross-scene container, or else from `modules`, and logs its steps.
void BindAllFields(const Object& object, const ModuleMap& modules);

}  // namespace BindingUtility
}  // namespace minnow
