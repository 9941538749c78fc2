/*
 * Checks the table of fight modifiers and rewards by level difference, and looks rows up in it.
 * The check demands a table without gaps, so that the nearest-row lookup is exact inside the range
 * and differs from the request only beyond its ends.
 */
#include "gameplay/player/growth/PlayerAttackConfig.h"

#include <set>

#include "engine/content/Fields.h"

namespace minnow {

void LevelDeltaEnemyConfig::Describe(Fields<LevelDeltaEnemyConfig>& fields) {
    fields.Data("levelDelta", &LevelDeltaEnemyConfig::levelDelta).Between(-1000, 1000).Required();
    fields.Data("applyDamageModifier", &LevelDeltaEnemyConfig::applyDamageModifier);
    fields.Data("dealDamageModifier", &LevelDeltaEnemyConfig::dealDamageModifier);
    fields.Data("reward", &LevelDeltaEnemyConfig::reward).AtLeast(0);
}

void PlayerAttackConfig::Describe(Fields<PlayerAttackConfig>& fields) {
    fields.Data("_rewards", &PlayerAttackConfig::_rewards).NotEmpty();
    fields.Check(
        [](const PlayerAttackConfig& table) {
            // Deltas -2, -1, 0, 1 give 1 + 2 + 1 = 4 for 4 entries and pass; without 0 it is 4
            // against 3. The set ignores order and repeats. Reading its ends needs at least one
            // row.
            std::set<int> deltas;
            for (const LevelDeltaEnemyConfig& row : table._rewards) {
                deltas.insert(row.levelDelta);
            }
            return *deltas.rbegin() - *deltas.begin() + 1 == std::ssize(deltas);
        },
        "expected a row for every levelDelta between the lowest and the highest");
}

const LevelDeltaEnemyConfig& PlayerAttackConfig::GetDeltaConfig(int levelDelta) const {
    // With rows from -2 to 3, a request for 7 finds 3 the nearest. On a tie the first row wins.
    // The reference points into the table, and an empty table has nothing to return.
    return *std::ranges::min_element(_rewards, {}, [&](const LevelDeltaEnemyConfig& row) {
        return std::abs(row.levelDelta - levelDelta);
    });
}

}  // namespace minnow
