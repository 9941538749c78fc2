#pragma once

#include <functional>

#include "core/modules/IModulesUser.h"

namespace minnow {

class CharacterView;

/// Every fish of the scene, those that wait in pools too, for whoever seeks the nearest.
class FishNavigator final : public Component, public ISceneModule, public ISceneModulesUser {
public:
    /// It is listed once, until it is eaten.
    void Add(CharacterView& view);

    /// Of equally near fishes, the first added. Empty when none meets the condition.
    Ref<CharacterView> FindClosestCharacter(Vector3 targetPosition,
                                            const std::function<bool(const CharacterView&)>& condition) const;
    /// The living fish nearest to the player, of the highest level up to `level` that any fish has.
    Ref<CharacterView> GetNearestFishForOrder(int level) const;

private:
    std::vector<Ref<CharacterView>> _fishes;
};

}  // namespace minnow
