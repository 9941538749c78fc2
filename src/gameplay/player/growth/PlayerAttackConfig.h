#pragma once

#include <vector>

#include "core/values/ValueModifier.h"
#include "engine/content/DataObject.h"

namespace minnow {

/// How a fight goes at one difference of levels.
struct LevelDeltaEnemyConfig {
    static void Describe(Fields<LevelDeltaEnemyConfig>& fields);

    int levelDelta = 0;                 // the player's level minus the other's
    FloatModifier applyDamageModifier;  // on what the player takes
    FloatModifier dealDamageModifier;   // on the player's bite
    int reward = 0;                     // experience for eating it
};

/// A row for every difference of levels, from the lowest to the highest.
class PlayerAttackConfig final : public DataObject {
public:
    static void Describe(Fields<PlayerAttackConfig>& fields);

    /// A difference beyond either end takes that end's row.
    const LevelDeltaEnemyConfig& GetDeltaConfig(int levelDelta) const;
    int GetReward(int levelDelta) const { return GetDeltaConfig(levelDelta).reward; }

private:
    std::vector<LevelDeltaEnemyConfig> _rewards;
};

}  // namespace minnow
