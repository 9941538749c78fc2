#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/content/DataObject.h"

namespace minnow {

/// One row of the level table: what reaching that level costs, and what it adds to the levels below.
struct PlayerLevelBuffConfig {
    static void Describe(Fields<PlayerLevelBuffConfig>& fields);

    float healthBuff = 0;
    float damageBuff = 0;
    float cameraDistance = 0;
    float speedBuff = 0;
    float scaleDelta = 0;
    int milestones = 0;  // equal parts of the bar towards this level; each ends in an upgrade
    int xpCost = 0;      // from the level below
};

/// The level table, from level 1. Beyond its end the last row is the cost, and the totals stop growing.
class PlayerLevelsConfig final : public DataObject {
public:
    static void Describe(Fields<PlayerLevelsConfig>& fields);

    const PlayerLevelBuffConfig& GetLevel(int level) const;
    int ClampLevel(int level) const;

    float GetTotalSpeedBuff(int level) const { return Total(&PlayerLevelBuffConfig::speedBuff, level); }
    float GetTotalScale(int level) const { return Total(&PlayerLevelBuffConfig::scaleDelta, level); }
    float GetTotalCameraDistance(int level) const {
        return Total(&PlayerLevelBuffConfig::cameraDistance, level);
    }
    float GetTotalDamage(int level) const { return Total(&PlayerLevelBuffConfig::damageBuff, level); }

    int GetXpForLevel(int level) const { return GetLevel(level).xpCost; }
    float GetScale(int level) const { return GetLevel(level).scaleDelta; }
    float GetCameraDistance(int level) const { return GetLevel(level).cameraDistance; }

private:
    float Total(float PlayerLevelBuffConfig::*column, int level) const;

    std::vector<PlayerLevelBuffConfig> _levels;
};

}  // namespace minnow
