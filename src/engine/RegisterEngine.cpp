#include "engine/RegisterEngine.h"

#include "engine/content/ProjectSettings.h"
#include "engine/content/Registry.h"
#include "engine/inject/Installer.h"

namespace engine {

void RegisterEngine(Registry& registry) {
    registry.Add<ProjectSettings, InstanceInstaller>();
}

}  // namespace engine
