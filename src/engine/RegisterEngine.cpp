/*
 * Enters the engine's types into the registry that the caller passes in. Some are added here
 * directly, while audio, camera, graphics, navigation, physics, tweens and UI each have a function
 * of their own that receives the same registry, so a single call covers them together.
 */
#include "engine/RegisterEngine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/camera/RegisterCamera.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/Registry.h"
#include "engine/graphics/RegisterGraphics.h"
#include "engine/inject/Installer.h"
#include "engine/input/Input.h"
#include "engine/navigation/RegisterNavigation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/tween/RegisterTween.h"
#include "engine/ui/RegisterUi.h"

namespace engine {

void RegisterEngine(Registry& registry) {
    registry.Add<ProjectSettings, InstanceInstaller>();
    RegisterAudio(registry);
    RegisterCamera(registry);
    RegisterGraphics(registry);
    RegisterNavigation(registry);
    registry.Add<ParticleSystem>();
    RegisterPhysics(registry);
    registry.AddSystem<Input>();
    RegisterTween(registry);
    registry.Add<Animator, AnimatorController>();
    RegisterUi(registry);
}

}  // namespace engine
