/*
 * Validates the level table and answers lookups by level number, where level 1 is row 0. GetLevel
 * gives a single row and Total sums a column up to a level; both go through ClampLevel, so levels
 * outside the table are accepted.
 */
#include "gameplay/player/growth/PlayerLevelsConfig.h"

#include "engine/content/Fields.h"

namespace minnow {

void PlayerLevelBuffConfig::Describe(Fields<PlayerLevelBuffConfig>& fields) {
    fields.Data("healthBuff", &PlayerLevelBuffConfig::healthBuff);
    fields.Data("damageBuff", &PlayerLevelBuffConfig::damageBuff);
    fields.Data("cameraDistance", &PlayerLevelBuffConfig::cameraDistance);
    fields.Data("speedBuff", &PlayerLevelBuffConfig::speedBuff);
    fields.Data("scaleDelta", &PlayerLevelBuffConfig::scaleDelta);
    fields.Data("milestones", &PlayerLevelBuffConfig::milestones).Between(0, 100);
    // The level module divides by this cost to place milestones on the bar.
    fields.Data("xpCost", &PlayerLevelBuffConfig::xpCost).Above(0);
}

void PlayerLevelsConfig::Describe(Fields<PlayerLevelsConfig>& fields) {
    fields.Data("_levels", &PlayerLevelsConfig::_levels).NotEmpty();
    // Fishes and badges grow by their share of the first row.
    fields.Check(
        [](const PlayerLevelsConfig& table) {
            return table.GetCameraDistance(1) > 0 && table.GetScale(1) > 0;
        },
        "expected a cameraDistance and a scaleDelta above 0 in the first row");
}

const PlayerLevelBuffConfig& PlayerLevelsConfig::GetLevel(int level) const {
    // In a table of 10 rows, level 11 gives the last row, and level 0 or below gives the first.
    // This needs at least one row, which NotEmpty demands.
    return _levels[std::max(ClampLevel(level), 1) - 1];
}

int PlayerLevelsConfig::ClampLevel(int level) const {
    return std::clamp(level, 0, static_cast<int>(_levels.size()));
}

float PlayerLevelsConfig::Total(float PlayerLevelBuffConfig::*column, int level) const {
    float total = 0;
    // Buffs of 1, 2 and 3 total 3 at level 2 and 6 at level 3 or above. Level 0 adds no row and
    // gives 0.
    for (int row = 0; row < ClampLevel(level); ++row) {
        total += _levels[row].*column;
    }
    return total;
}

}  // namespace minnow
