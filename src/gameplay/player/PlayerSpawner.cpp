#include "gameplay/player/PlayerSpawner.h"

#include "core/collections/IEnumerableExtensions.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

void PlayerSpawner::Describe(Fields<PlayerSpawner>& fields) {
    fields.Check(
        [](const PlayerSpawner& spawner) {
            return !spawner.GetComponentsInChildren<PlayerSpawnPoint>(true).empty();
        },
        "expected a child with a PlayerSpawnPoint");
}

void PlayerSpawner::Initialize() {
    const Ref<PlayerSpawnPoint> point = RandomOf(GetComponentsInChildren<PlayerSpawnPoint>());
    modules().GetModule<PlayerView>()->transform().setPosition(point->transform().position());
}

}  // namespace minnow
