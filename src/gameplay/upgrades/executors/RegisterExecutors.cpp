/*
 * Adds the concrete upgrade executors to the content registry, grouped as their headers are.
 */
#include "gameplay/upgrades/executors/RegisterExecutors.h"

#include "engine/content/Registry.h"
#include "gameplay/upgrades/executors/BiteExecutors.h"
#include "gameplay/upgrades/executors/CoinExecutors.h"
#include "gameplay/upgrades/executors/CompositeUpgradeExecutor.h"
#include "gameplay/upgrades/executors/DefenceExecutors.h"
#include "gameplay/upgrades/executors/GrowthExecutors.h"
#include "gameplay/upgrades/executors/HealthExecutors.h"
#include "gameplay/upgrades/executors/UnlockExecutors.h"

namespace minnow {

void RegisterExecutors(Registry& registry) {
    // A new executor has to be listed in this function as well as declared. PlayerViewUpgrade,
    // ModifierUpgrade and PairedUpgrade are left out because they are abstract.
    registry.Add<AttackDamageUpgradeExecutor, AttackSpeedUpgradeExecutor, AttackRangeUpgradeExecutor,
                 AdditionalBiteExecutor, CritChanceUpgradeExecutor, CritDamageUpgradeExecutor>();
    registry.Add<HealthUpgradeExecutor, HealUpgradeExecutor, ReviveUpgradeExecutor,
                 LifeStealChanceUpgradeExecutor, LifeStealValueUpdateExecutor>();
    registry.Add<ShieldUpgradeExecutor, ShieldRegenerationExecutor, EvasionUpgradeExecutor,
                 DamageReturnUpgradeExecutor>();
    registry.Add<LevelUpExecutor, XpBonusUpgradeExecutor, SpeedUpgradeExecutor>();
    registry.Add<CoinChanceUpgradeExecutor, CoinValueUpgradeExecutor>();
    // NewSummonExecutorConfig is an executor like the rest, despite its name.
    registry.Add<EnablePlayerAttackExecutor, NewSummonExecutorConfig>();
    // Its parts are held as references to the common base, so it can combine executors from the
    // groups above, or even other composites.
    registry.Add<CompositeUpgradeExecutor>();
}

}  // namespace minnow
