/*
 * Draws a collection and has the fabric build its pools while the scene initializes, then fills
 * each place on the first frame. After that, each fish eaten comes back here as a signal from its
 * place, and Refill answers with a new one until the place's respawns are used up. The pools must
 * exist before SpawnAt is called.
 */
#include "flow/spawning/SimpleFishSpawner.h"

#include <set>

#include "core/collections/IEnumerableExtensions.h"
#include "flow/spawning/FishFabric.h"
#include "flow/spawning/SimpleSpawnPlace.h"
#include "gameplay/enemies/CharacterCollection.h"

namespace minnow {

void SimpleFishSpawner::Describe(Fields<SimpleFishSpawner>& fields) {
    fields.Data("_fabric", &SimpleFishSpawner::_fabric);
    fields.Data("_collections", &SimpleFishSpawner::_collections).NotEmpty();
    fields.Check(&SimpleFishSpawner::FindLevelWithoutFish);
}

// Returns an empty string if there is no gap, or else describes the first one. Each collection is
// checked, since any of them may be drawn.
std::string SimpleFishSpawner::FindLevelWithoutFish(const SimpleFishSpawner& self) {
    for (const Ref<CharacterCollection>& collection : self._collections) {
        std::set<int> levels;
        for (const Ref<CharacterConfig>& config : collection->characters()) {
            levels.insert(config->view->level());
        }
        for (const auto& place : self.GetComponentsInChildren<SimpleSpawnPlace>(true)) {
            // With levels 1, 2 and 4, a place of level 3 fails, because the next level found is 4.
            // A place of level 6 passes, since nothing lies above it and the fabric serves level 4
            // instead.
            const auto nextUp = levels.lower_bound(place->spawnLevel());
            if (nextUp != levels.end() && *nextUp != place->spawnLevel()) {
                return fmt::format("{} spawns level {}, which collection {} lacks; its next level is {}",
                                   place->object().name(), place->spawnLevel(), collection->id, *nextUp);
            }
        }
    }
    return {};
}

void SimpleFishSpawner::Initialize() {
    _collection = RandomOf(_collections);
    _fabric->Initialize(*_collection);
}

void SimpleFishSpawner::OnFirstFrame() {
    for (const Ref<SimpleSpawnPlace>& place : GetComponentsInChildren<SimpleSpawnPlace>()) {
        for (int placed = 0; placed < place->targetSpawnAmount(); ++placed) {
            place->Add(SpawnAt(*place));
        }
        // Subscribed with On, because the place signals once for each fish eaten.
        place->onCharacterDie.On(this, &SimpleFishSpawner::Refill);
    }
}

void SimpleFishSpawner::Refill(SimpleSpawnPlace& place) {
    if (place.NeedToRespawn()) {
        place.Respawn(SpawnAt(place));
    } else {
        // The count of respawns never goes down, so this place will need no more fishes.
        place.onCharacterDie.Off(this);
    }
}

CharacterView& SimpleFishSpawner::SpawnAt(const SimpleSpawnPlace& place) {
    CharacterView& fish = _fabric->Get(place.spawnLevel());
    fish.transform().setPosition(place.GetSpawnPlace());
    // Comes after the move, or the spawn point would be where the pool left the fish.
    fish.setSpawnPoint(fish.transform().position());
    return fish;
}

}  // namespace minnow
