/*
 * Applies the upgrades for levels, experience and speed. Experience uses the plain ModifierUpgrade
 * path, speed puts a timed buff in front of it, and levels add no modifier at all.
 */
#include "gameplay/upgrades/executors/GrowthExecutors.h"

#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "gameplay/player/locomotion/WalkerMovement.h"

namespace minnow {

void LevelUpExecutor::Describe(Fields<LevelUpExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_levels", &LevelUpExecutor::_levels).Above(0);
}

void LevelUpExecutor::Execute(Sender) {
    // Goes up one level at a time, so a grant of 3 makes three LevelUp calls, just as three single
    // level-ups would.
    for (int level = 0; level < _levels; ++level) {
        playerView().levelModule().LevelUp();
    }
}

void XpBonusUpgradeExecutor::Describe(Fields<XpBonusUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_xpModifier", &XpBonusUpgradeExecutor::_modifier).Required();
}

ModifiedValue<float>& XpBonusUpgradeExecutor::target() const {
    return playerView().levelModule().xpModifier;
}

void SpeedUpgradeExecutor::Describe(Fields<SpeedUpgradeExecutor>& fields) {
    fields.Extends<PlayerViewUpgrade>();
    fields.Data("_modifier", &SpeedUpgradeExecutor::_modifier).Required();
    // Zero is allowed here, unlike for the level count.
    fields.Data("_shorStorongBuffDuration", &SpeedUpgradeExecutor::_shorStorongBuffDuration).AtLeast(0);
}

ModifiedValue<float>& SpeedUpgradeExecutor::target() const {
    return playerView().movement().speed();
}

void SpeedUpgradeExecutor::Execute(Sender sender) {
    // The burst has a sender of its own: its end would take all of `sender`'s lasting modifiers with it.
    target().buffModule().ApplyBuff("Speed upgrade burst", _shorStorongBuffDuration, _modifier);
    // Adds the same modifier again, this time to stay. With an additive 2, the speed is up by 4
    // during the burst and by 2 once it ends.
    ModifierUpgrade::Execute(sender);
}

}  // namespace minnow
