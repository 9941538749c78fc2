/*
 * Hands the fish types of the game to the content registry in one call: the character with its
 * configs, its health, growth and label, its death effects, movement, navigation and behaviours.
 * The attacks have a registration function of their own, which is called at the end with the same
 * registry. The function keeps no state, so all it does is pass types on to the registry it is
 * given.
 */
#include "gameplay/enemies/RegisterEnemies.h"

#include "engine/content/Registry.h"
#include "gameplay/enemies/CharacterCollection.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "gameplay/enemies/CharacterLevelLabel.h"
#include "gameplay/enemies/CharacterObstacle.h"
#include "gameplay/enemies/CharacterOutline.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/enemies/EntitiesWorldBuffs.h"
#include "gameplay/enemies/FishGrowth.h"
#include "gameplay/enemies/FishNavigator.h"
#include "gameplay/enemies/LevelCombatCharacterHealth.h"
#include "gameplay/enemies/attacks/RegisterEnemyAttacks.h"
#include "gameplay/enemies/behaviours/AngryView.h"
#include "gameplay/enemies/behaviours/CharacterAggressiveMovement.h"
#include "gameplay/enemies/behaviours/CharacterScareMovement.h"
#include "gameplay/enemies/behaviours/DamagePlayerModule.h"
#include "gameplay/enemies/behaviours/SpeedBoostToDamagePlayer.h"
#include "gameplay/enemies/death/CharacterDeathReporter.h"
#include "gameplay/enemies/death/CharacterDieParticle.h"
#include "gameplay/enemies/death/CharacterDieViewHider.h"
#include "gameplay/enemies/movement/AStarMovementAnimator.h"
#include "gameplay/enemies/movement/AgentMovementModule.h"
#include "gameplay/enemies/movement/CharacterAutoMovement.h"
#include "gameplay/enemies/navigation/JumpPoint.h"
#include "gameplay/enemies/navigation/PlayerFishNavigationArrow.h"

namespace minnow {

void RegisterEnemies(Registry& registry) {
    registry
        .Add<CharacterView, CharacterConfig, CharacterCollection, CharacterOutline, CharacterOutlineConfig>();
    // LevelCombatCharacterHealth and FishGrowth both tie a fish's strength to levels, the first to
    // the player's present one.
    registry.Add<CharacterLevelLabel, LevelCombatCharacterHealth, FishGrowth, EntitiesWorldBuffs>();
    registry.Add<CharacterObstacle, CharacterDieParticle, CharacterDieViewHider, CharacterDeathReporter>();
    registry.Add<AgentMovementModule, CharacterAutoMovement, AStarMovementAnimator>();
    registry.Add<FishNavigator, PlayerFishNavigationArrow, JumpPoint>();
    registry.Add<CharacterScareMovement, CharacterAggressiveMovement, SpeedBoostToDamagePlayer>();
    registry.Add<DamagePlayerModule, AngryView>();
    // A new attack, trigger or attack view belongs in that function's lists, not in the ones
    // above.
    RegisterEnemyAttacks(registry);
}

}  // namespace minnow
