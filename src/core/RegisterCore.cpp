/*
 * Registers the classes of the core layer with the registry, some directly and the rest through
 * one function per subfolder.
 */
#include "core/RegisterCore.h"

#include "core/configs/IdConfig.h"
#include "core/injection/InjectStarter.h"
#include "core/lifetime/RegisterLifetime.h"
#include "core/modules/RegisterContainers.h"
#include "core/placement/RegisterPlacement.h"
#include "core/pools/ParticleItem.h"
#include "core/pools/ParticlePool.h"
#include "core/providers/Changeable.h"
#include "core/providers/ValueProvider.h"
#include "core/saves/SaveManager.h"
#include "core/scenes/RegisterScenes.h"
#include "core/screen/RegisterScreen.h"
#include "core/time/TimeFetcher.h"
#include "engine/content/Registry.h"

namespace minnow {

void RegisterCore(Registry& registry) {
    registry.Add<IdConfig, InjectStarter, SaveManager, TimeFetcher>();
    registry.Add<Changeable, TransformProvider, ParticleItem, ParticlePool>();
    // Each of these functions lists its own folder's classes, so a class added there belongs in
    // that list rather than in this one.
    RegisterLifetime(registry);
    RegisterContainers(registry);
    RegisterPlacement(registry);
    RegisterScenes(registry);
    RegisterScreen(registry);
}

}  // namespace minnow
