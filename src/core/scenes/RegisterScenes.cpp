/*
 * Adds the loader, its screen, button and test components, and the SceneConfig data type to a
 * content registry.
 */
#include "core/scenes/RegisterScenes.h"

#include "core/scenes/LoadingScreen.h"
#include "core/scenes/SceneChangeButton.h"
#include "core/scenes/SceneConfig.h"
#include "core/scenes/SceneLoadManager.h"
#include "core/scenes/SceneLoadManagerTest.h"
#include "engine/content/Registry.h"

namespace minnow {

void RegisterScenes(Registry& registry) {
    // SceneItem is abstract and has no entry here.
    registry.Add<LoadingScreen, SceneChangeButton, SceneConfig>();
    registry.Add<SceneLoadManager, SceneLoadManagerTest>();
}

}  // namespace minnow
