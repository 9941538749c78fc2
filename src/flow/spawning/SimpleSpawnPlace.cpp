/*
 * Keeps the list of a place's living fishes and counts the respawns it has used. When a fish is
 * eaten it leaves the list and onCharacterDie goes out, upon which a spawner can ask NeedToRespawn
 * and hand a new fish to Respawn. Initialize has to run first, since both amounts are 0 until
 * then.
 */
#include "flow/spawning/SimpleSpawnPlace.h"

#include "core/maths/VectorExtensions.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/scene/Random.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/player/PlayerView.h"
#include "services/movement/BFSNodeFinder.h"

namespace minnow {

void SimpleSpawnPlace::Describe(Fields<SimpleSpawnPlace>& fields) {
    fields.Data("_level", &SimpleSpawnPlace::_level).AtLeast(1);
    fields.Data("_startAmount", &SimpleSpawnPlace::_startAmount);
    fields.Data("_respawnAmount", &SimpleSpawnPlace::_respawnAmount);
    fields.Data("_spawnRadius", &SimpleSpawnPlace::_spawnRadius).AtLeast(0);
    fields.Check(
        [](const SimpleSpawnPlace& place) {
            // The clamp works on each end of the range: (5, 2000) becomes (5, 1000), which
            // differs, and so fails.
            return place._startAmount == glm::clamp(place._startAmount, 0, 1000);
        },
        "_startAmount must lie between 0 and 1000");
}

PlayerView& SimpleSpawnPlace::playerView() const {
    return ScenePlayer();
}

void SimpleSpawnPlace::Initialize() {
    _targetSpawnAmount = RandomOf(_startAmount);
    _targetRespawnAmount = RandomOf(_respawnAmount);
}

Vector3 SimpleSpawnPlace::GetSpawnPlace() const {
    const Vector3 point = transform().position() + XZ(Random::InsideUnitCircle() * _spawnRadius);
    // The nearest node may be blocked, so the search for a walkable one starts from it and may end
    // outside the circle.
    return BFSNodeFinder(NavigationGrid::active()->GetNearest(point).worldPosition())
        .GetNearestWalkableNode();
}

void SimpleSpawnPlace::Add(CharacterView& fish) {
    _characters.emplace_back(fish);
    fish.onEat.Once(this, &SimpleSpawnPlace::OnEat);
}

void SimpleSpawnPlace::Respawn(CharacterView& fish) {
    ++_respawnedAmount;
    Add(fish);
}

void SimpleSpawnPlace::OnEat(Ref<CharacterView> fish) {
    // Erased before the signal, so that listeners see only the fishes that are left.
    std::erase(_characters, fish);
    onCharacterDie.Dispatch(*this);
}

}  // namespace minnow
