/*
 * Tracks the fishes of a place whose range of levels can be set anew. The setters cap each level
 * and keep the range wide enough, and GetSpawnPlace looks for a walkable node away from the
 * player. A fish leaves by being eaten or through ReturnAllCharacters, and both go through
 * RemoveCharacter, which also ends its subscription.
 */
#include "flow/spawning/SpawnPlace.h"

#include <cstdlib>

#include "core/maths/VectorExtensions.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/scene/Random.h"
#include "gameplay/enemies/CharacterView.h"

namespace minnow {
namespace {

constexpr int kTries = 10;
// Compared with a squared distance, so it stands for about 3.16 units.
constexpr float kSqrClearance = 10;  // from the player

}  // namespace

void SpawnPlace::Describe(Fields<SpawnPlace>& fields) {
    fields.Data("_startSpawnLevels", &SpawnPlace::_startSpawnLevels);
    fields.Data("_minSpawnDelta", &SpawnPlace::_minSpawnDelta);
    fields.Data("_maxSpawnLevel", &SpawnPlace::_maxSpawnLevel);
    fields.Data("_startAmount", &SpawnPlace::_startAmount).Between(0, 1000);
    fields.Data("_maxAmount", &SpawnPlace::_maxAmount).Between(0, 1000);
    fields.Data("_spawnRadius", &SpawnPlace::_spawnRadius).AtLeast(0);
}

void SpawnPlace::Initialize() {
    // The maximum goes first, so that the minimum set next is measured against it and not against
    // an old one.
    setSpawnLevelMax(_startSpawnLevels.y);
    setSpawnLevelMin(_startSpawnLevels.x);
    setAmount(_startAmount);
}

void SpawnPlace::setSpawnLevelMin(int level) {
    _spawnLevelMin = Capped(level);
    WidenWindow();
}

void SpawnPlace::setSpawnLevelMax(int level) {
    _spawnLevelMax = Capped(level);
    WidenWindow();
}

void SpawnPlace::WidenWindow() {
    if (std::abs(_spawnLevelMax - _spawnLevelMin) < _minSpawnDelta) {
        // Only the minimum gives way. With a _minSpawnDelta of 3, levels 5 to 6 become 3 to 6,
        // while 1 to 2 stay as they are, because the minimum stops at 1.
        _spawnLevelMin = std::max(1, _spawnLevelMax - _minSpawnDelta);
    }
}

Vector3 SpawnPlace::GetSpawnPlace() const {
    const Vector3 center = transform().position();
    const Vector3 player = upgradeManager()->transform().position();
    for (int tried = 0; tried < kTries; ++tried) {
        const GridNode node =
            NavigationGrid::active()->GetNearest(center + XZ(Random::InsideUnitCircle() * _spawnRadius));
        if (node.walkable && SqrDistance(node.worldPosition(), player) > kSqrClearance) {
            return node.worldPosition();
        }
    }
    // After ten misses the centre is taken as it is, with no test of the ground or of the distance
    // to the player.
    return center;
}

void SpawnPlace::Add(CharacterView& fish) {
    _characters.emplace_back(fish);
    fish.onEat.Once(this, &SpawnPlace::OnEat);
}

void SpawnPlace::RemoveCharacter(CharacterView& fish) {
    std::erase(_characters, &fish);
    // Its next life may be at another place.
    fish.onEat.Off(this);
}

void SpawnPlace::ReturnAllCharacters() {
    // Walks over a copy, because RemoveCharacter erases from _characters and would invalidate the
    // loop's iterators.
    for (const Ref<CharacterView>& fish : std::vector(_characters)) {
        RemoveCharacter(*fish);
        // A dead fish is dropped from the list, but not returned to its pool from here.
        if (!fish->isDead()) {
            fish->ReturnToPool();
        }
    }
}

void SpawnPlace::OnEat(Ref<CharacterView> fish) {
    // Comes before the signal, so that listeners find the fish already gone from the list.
    RemoveCharacter(*fish);
    onCharacterDie.Dispatch(*this);
}

}  // namespace minnow
