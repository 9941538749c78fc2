/*
 * Adds the concrete container classes to the registry; the abstract bases and the template they
 * derive from are not added by name.
 */
#include "core/modules/RegisterContainers.h"

#include "core/modules/CrossSceneContainer.h"
#include "core/modules/MonoModulesContainer.h"
#include "core/modules/SceneModulesContainer.h"
#include "engine/content/Registry.h"

namespace minnow {

void RegisterContainers(Registry& registry) {
    registry.Add<CrossSceneContainer, LocalModulesContainer, CharacterModuleContainer>();
    registry.Add<SceneModulesContainer>();
}

}  // namespace minnow
