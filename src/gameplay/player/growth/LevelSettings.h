/*
 * Gathers references to the stats, level and fight tables in one settings type, so that code can
 * reach them together.
 */
#pragma once

#include "core/configs/Settings.h"
#include "gameplay/player/PlayerStatsConfig.h"
#include "gameplay/player/growth/PlayerAttackConfig.h"
#include "gameplay/player/growth/PlayerLevelsConfig.h"

namespace minnow {

/// The player's tables, gathered as a settings asset.
class LevelSettings final : public Settings<LevelSettings> {
public:
    static void Describe(Fields<LevelSettings>& fields);

    Ref<PlayerStatsConfig> playerStatsConfig;
    Ref<PlayerLevelsConfig> playerLevelsConfig;
    // This is the whole fight table by level difference, with damage modifiers as well as rewards.
    Ref<PlayerAttackConfig> eatRewardsConfig;
};

}  // namespace minnow
