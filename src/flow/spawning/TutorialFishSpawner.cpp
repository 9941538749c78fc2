/*
 * Stocks the spawn places beneath it with fishes from a fabric that `Initialize` first ties to one
 * collection. The ranged `Spawn` empties a place and refills it through the single-fish `Spawn`.
 * That one registers the fish with its place, moves it there and records the spot as its spawn
 * point.
 */
#include "flow/spawning/TutorialFishSpawner.h"

#include "core/maths/VectorExtensions.h"
#include "engine/base/Log.h"
#include "flow/spawning/FishFabric.h"
#include "flow/spawning/SpawnPlace.h"
#include "gameplay/enemies/CharacterCollection.h"

namespace minnow {

void TutorialFishSpawner::Describe(Fields<TutorialFishSpawner>& fields) {
    fields.Data("_fabric", &TutorialFishSpawner::_fabric);
    fields.Data("_collection", &TutorialFishSpawner::_collection);
}

void TutorialFishSpawner::Initialize() {
    _fabric->Initialize(*_collection);
}

CharacterView& TutorialFishSpawner::Spawn(SpawnPlace& place, int level) {
    CharacterView& fish = _fabric->Get(level);
    place.Add(fish);
    fish.transform().setPosition(place.GetSpawnPlace());
    fish.setSpawnPoint(fish.transform().position());
    return fish;
}

void TutorialFishSpawner::Spawn(Vector2Int levelRange, const std::function<void(CharacterView&)>& callback) {
    LogInfo("Spawn");
    for (const Ref<SpawnPlace>& place : GetComponentsInChildren<SpawnPlace>()) {
        place->ReturnAllCharacters();
        // Runs to `maxAmount`, not `amount`: a place with a maximum of 10 gets 10 fishes, each
        // with its own roll of the level.
        for (int placed = 0; placed < place->maxAmount(); ++placed) {
            CharacterView& fish = Spawn(*place, RandomOf(levelRange));
            if (callback) {
                callback(fish);
            }
        }
    }
}

}  // namespace minnow
