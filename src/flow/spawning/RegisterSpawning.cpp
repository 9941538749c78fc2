/*
 * Adds both kinds of spawner, their spawn places and the FishFabric to the registry.
 */
#include "flow/spawning/RegisterSpawning.h"

#include "engine/content/Registry.h"
#include "flow/spawning/FishFabric.h"
#include "flow/spawning/FishSpawnerConfig.h"
#include "flow/spawning/SimpleFishSpawner.h"
#include "flow/spawning/SimpleSpawnPlace.h"
#include "flow/spawning/SpawnPlace.h"
#include "flow/spawning/TutorialFishSpawner.h"

namespace minnow {

void RegisterSpawning(Registry& registry) {
    // FishSpawnerConfig is a DataObject, not a component, but is added in the same way.
    registry.Add<FishFabric, FishSpawnerConfig>();
    registry.Add<SimpleFishSpawner, SimpleSpawnPlace>();
    registry.Add<TutorialFishSpawner, SpawnPlace>();
}

}  // namespace minnow
