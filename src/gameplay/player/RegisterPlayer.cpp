/*
 * Hands the player's components and configs to the content registry, grouped by feature.
 * Locomotion and attacks have registration functions of their own, which run first, and the rest
 * is listed here. A new player type needs its header included above and its name in one of the Add
 * calls, since the template arguments must be declared types.
 */
#include "gameplay/player/RegisterPlayer.h"

#include "engine/content/Registry.h"
#include "gameplay/player/PlayerSpawner.h"
#include "gameplay/player/PlayerStatsConfig.h"
#include "gameplay/player/PlayerTarget.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/ViewModelsContainer.h"
#include "gameplay/player/attacks/RegisterPlayerAttacks.h"
#include "gameplay/player/bite/EatConfig.h"
#include "gameplay/player/bite/EatModuleSound.h"
#include "gameplay/player/bite/PlayerAttackChargeView.h"
#include "gameplay/player/bite/PlayerEatAnimation.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "gameplay/player/bite/PlayerEatSensor.h"
#include "gameplay/player/charge/AttackChargeArea.h"
#include "gameplay/player/charge/AttackChargeSetTarget.h"
#include "gameplay/player/charge/AttackChargeView.h"
#include "gameplay/player/charge/DiscOffsetCycling.h"
#include "gameplay/player/effects/HealthEffects.h"
#include "gameplay/player/effects/LowHpPuncher.h"
#include "gameplay/player/effects/LowHpSound.h"
#include "gameplay/player/effects/PlayerCueSounds.h"
#include "gameplay/player/effects/PlayerDamageForce.h"
#include "gameplay/player/effects/PlayerFxConfig.h"
#include "gameplay/player/effects/PlayerTakeDamageOverlay.h"
#include "gameplay/player/growth/LevelSettings.h"
#include "gameplay/player/growth/LevelUpFx.h"
#include "gameplay/player/growth/LevelUpSound.h"
#include "gameplay/player/growth/PlayerAttackConfig.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "gameplay/player/growth/PlayerLevelsConfig.h"
#include "gameplay/player/health/LifeStealModule.h"
#include "gameplay/player/health/PlayerDamageBlocker.h"
#include "gameplay/player/health/PlayerDamageModule.h"
#include "gameplay/player/health/PlayerDamageZone.h"
#include "gameplay/player/hud/HealthBarChangeText.h"
#include "gameplay/player/hud/PlayerCritMessage.h"
#include "gameplay/player/hud/PlayerDamagePresenter.h"
#include "gameplay/player/hud/PlayerHealthBar.h"
#include "gameplay/player/hud/PlayerLevelLabel.h"
#include "gameplay/player/hud/PlayerLevelProgressSlider.h"
#include "gameplay/player/hud/PlayerXpGainMessage.h"
#include "gameplay/player/locomotion/RegisterLocomotion.h"
#include "gameplay/player/size/BiteRangeView.h"
#include "gameplay/player/size/CameraDistanceScaleAdapter.h"
#include "gameplay/player/size/PlayerAgentShapeSizeModule.h"
#include "gameplay/player/size/PlayerLevelColliderSizeModule.h"
#include "gameplay/player/size/PlayerLevelScaleSizeModule.h"
#include "gameplay/player/size/PlayerLevelSizeModuleProvider.h"
#include "gameplay/player/size/TrainWidthAdapter.h"

namespace minnow {

void RegisterPlayer(Registry& registry) {
    RegisterLocomotion(registry);
    // This covers the attack base, the concrete attacks, their trigger areas and the module that
    // enables them by id, so none of them is repeated below.
    RegisterPlayerAttacks(registry);

    // These belong together: PlayerView requires a PlayerTarget and asks its modules for the
    // ViewModelsContainer.
    registry.Add<PlayerView, PlayerTarget, ViewModelsContainer, PlayerStatsConfig>();
    // PlayerSpawnPoint is declared in PlayerSpawner.h. The spawner searches its children for that
    // type, so it cannot place the player without one.
    registry.Add<PlayerSpawner, PlayerSpawnPoint>();

    registry.Add<AttackChargeArea, AttackChargeSetTarget, AttackChargeView, DiscOffsetCycling>();
    // PlayerEatModule serves more than the bite: attack triggers feed their kills to it, and the
    // kill zone listens to its onDamage.
    registry.Add<EatConfig, PlayerEatModule, PlayerEatAnimation, PlayerEatSensor>();
    registry.Add<EatModuleSound, PlayerAttackChargeView>();

    registry.Add<PlayerDamageModule, PlayerDamageBlocker, PlayerDamageZone, LifeStealModule>();

    // PlayerView holds a PlayerLevelsConfig and reads level, scale and camera distance from
    // PlayerLevelModule, so a player needs both.
    registry.Add<PlayerLevelModule, PlayerLevelsConfig, PlayerAttackConfig, LevelSettings>();
    registry.Add<LevelUpFx, LevelUpSound>();

    registry.Add<PlayerLevelSizeModuleProvider, PlayerLevelColliderSizeModule, PlayerAgentShapeSizeModule>();
    registry.Add<PlayerLevelScaleSizeModule, TrainWidthAdapter, CameraDistanceScaleAdapter, BiteRangeView>();

    // PlayerShieldBar has no include named after it and comes in through another header.
    registry.Add<PlayerHealthBar, PlayerShieldBar, HealthBarChangeText>();
    registry.Add<PlayerLevelLabel, PlayerLevelProgressSlider>();
    registry.Add<PlayerDamagePresenter, PlayerCritMessage, PlayerXpGainMessage>();

    // The damage, heal and revive types likewise have no includes of their own names.
    registry.Add<DamageSound, HealSound, ReviveParticle, ReviveSound, LowHpPuncher, LowHpSound,
                 PlayerCueSounds>();
    registry.Add<PlayerDamageForce, PlayerFxConfig, PlayerTakeDamageOverlay>();
}

}  // namespace minnow
