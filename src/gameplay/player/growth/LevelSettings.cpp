/*
 * Registers the three table references under the names by which the settings asset stores them,
 * and sets no constraint on them here.
 */
#include "gameplay/player/growth/LevelSettings.h"

#include "engine/content/Fields.h"

namespace minnow {

void LevelSettings::Describe(Fields<LevelSettings>& fields) {
    fields.Data("playerStatsConfig", &LevelSettings::playerStatsConfig);
    fields.Data("playerLevelsConfig", &LevelSettings::playerLevelsConfig);
    fields.Data("eatRewardsConfig", &LevelSettings::eatRewardsConfig);
}

}  // namespace minnow
