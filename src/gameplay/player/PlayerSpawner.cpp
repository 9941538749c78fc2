#include "gameplay/player/PlayerSpawner.h"

#include <algorithm>

#include "core/collections/IEnumerableExtensions.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

namespace {

/// Whether the point is switched on, and everything between it and the spawner too. Content is checked
/// before it is in a scene, so nothing is active in the hierarchy yet.
bool IsOn(const PlayerSpawnPoint& point, const PlayerSpawner& spawner) {
    for (const Transform* step = &point.transform(); step != &spawner.transform();
         step = step->parent().get()) {
        if (!step->object().activeSelf()) {
            return false;
        }
    }
    return true;
}

}  // namespace

void PlayerSpawner::Describe(Fields<PlayerSpawner>& fields) {
    fields.Check(
        [](const PlayerSpawner& spawner) {
            return std::ranges::any_of(spawner.GetComponentsInChildren<PlayerSpawnPoint>(true),
                                       [&](const auto& point) { return IsOn(*point, spawner); });
        },
        "expected an active child with a PlayerSpawnPoint, where the player starts");
}

void PlayerSpawner::Initialize() {
    const Ref<PlayerSpawnPoint> point = RandomOf(GetComponentsInChildren<PlayerSpawnPoint>());
    modules().GetModule<PlayerView>()->transform().setPosition(point->transform().position());
}

}  // namespace minnow
