#pragma once

#include "gameplay/player/locomotion/MovementConfiguration.h"

namespace minnow {

/// The player's movement and reach, in one asset.
class PlayerStatsConfig final : public DataObject {
public:
    static void Describe(Fields<PlayerStatsConfig>& fields);

    Ref<MovementConfiguration> movementConfig;
    float attackRange = 0;
    float maxAttackRange = 0;
};

}  // namespace minnow
