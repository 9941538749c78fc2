/*
 * Maps the movement asset and the two reach values to their content keys, with zero as the lower
 * bound of both ranges.
 */
#include "gameplay/player/PlayerStatsConfig.h"

#include "engine/content/Fields.h"

namespace minnow {

void PlayerStatsConfig::Describe(Fields<PlayerStatsConfig>& fields) {
    fields.Data("movementConfig", &PlayerStatsConfig::movementConfig);
    fields.Data("attackRange", &PlayerStatsConfig::attackRange).AtLeast(0);
    fields.Data("maxAttackRange", &PlayerStatsConfig::maxAttackRange).AtLeast(0);
}

}  // namespace minnow
