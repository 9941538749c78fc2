/*
 * Keeps the list of fishes and searches it in a straight pass for the one nearest to a point. The
 * search by level first settles which level to look for, then hands the distance part to the
 * general search.
 */
#include "gameplay/enemies/FishNavigator.h"

#include <optional>

#include "gameplay/enemies/CharacterView.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

void FishNavigator::Add(CharacterView& view) {
    const Ref<CharacterView> fish = view;
    if (std::ranges::find(_fishes, fish) == _fishes.end()) {
        _fishes.push_back(fish);
        // Erased by value, since its place in the list may have shifted by then.
        view.onDie.Once(this, [this, fish] { std::erase(_fishes, fish); });
    }
}

Ref<CharacterView> FishNavigator::FindClosestCharacter(
    Vector3 targetPosition, const std::function<bool(const CharacterView&)>& condition) const {
    Ref<CharacterView> closest;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<CharacterView>& fish : _fishes) {
        if (!fish || !condition(*fish)) {
            continue;
        }
        // Squared distances order the same as true ones and spare the root. The strict comparison
        // keeps the earlier fish on a tie.
        if (const float distance = SqrLength(fish->transform().position() - targetPosition);
            distance < least) {
            least = distance;
            closest = fish;
        }
    }
    return closest;
}

Ref<CharacterView> FishNavigator::GetNearestFishForOrder(int level) const {
    // An empty optional ranks below every number. With levels 2, 4 and 7 and a limit of 5, this
    // ends at 4. If it stays empty, no fish equals it and the result is empty.
    std::optional<int> sought;
    for (const Ref<CharacterView>& fish : _fishes) {
        if (fish && fish->level() <= level) {
            sought = std::max(sought, std::optional(fish->level()));
        }
    }
    return FindClosestCharacter(
        modules().GetModule<PlayerView>()->transform().position(),
        [&](const CharacterView& fish) { return fish.level() == sought && !fish.isDead(); });
}

}  // namespace minnow
