/*
 * Adds the level types to the registry it is given, grouped roughly by the folders that their
 * headers come from. It keeps nothing itself, and RegisterFlow calls it with the registry that the
 * other areas share. A new type needs its header above and a place in one of the lists.
 */
#include "flow/levels/RegisterLevels.h"

#include "engine/content/Registry.h"
#include "flow/levels/ending/LevelCompletePopup.h"
#include "flow/levels/ending/LevelCompletePopupBlocker.h"
#include "flow/levels/ending/LevelCondition.h"
#include "flow/levels/ending/LevelEndPopup.h"
#include "flow/levels/ending/LevelRewardCalculator.h"
#include "flow/levels/ending/RestartLevelButton.h"
#include "flow/levels/fishes/FishTutorialPopup.h"
#include "flow/levels/fishes/FishTutorialPopupTrigger.h"
#include "flow/levels/gates/BossDieAnimation.h"
#include "flow/levels/gates/BossFightPopup.h"
#include "flow/levels/gates/BossFightTrigger.h"
#include "flow/levels/gates/LevelObstacle.h"
#include "flow/levels/orders/LevelOrderPresetConfig.h"
#include "flow/levels/orders/LoopLevelOrdersGenerator.h"
#include "flow/levels/progress/LevelManager.h"
#include "flow/levels/progress/PlayTimeRecorder.h"
#include "flow/levels/stages/ChangeActiveStage.h"
#include "flow/levels/stages/EntitiesStageModifier.h"
#include "flow/levels/stages/LevelStage.h"
#include "flow/levels/stages/PlayerStageModifier.h"
#include "flow/levels/stages/StageNames.h"

namespace minnow {

void RegisterLevels(Registry& registry) {
    // LevelConfig has no header of its own name among the includes and arrives through another
    // one, so an include that looks unused may still be needed.
    registry.Add<LevelConfig, LevelManager, PlayTimeRecorder>();
    registry.Add<LevelCondition, LevelRewardCalculator, RestartLevelButton>();
    registry.Add<LevelCompletePopup, LevelEndPopup, LevelCompletePopupBlocker>();
    registry.Add<LevelObstacle, BossFightTrigger, BossFightPopup, BossDieAnimation>();
    registry.Add<LevelStage, ChangeActiveStage, EntitiesStageModifier, PlayerStageModifier, StageNames>();
    registry.Add<LevelOrderPresetConfig, LoopLevelOrdersGenerator>();
    // The same goes for TutorialFishInfoButton.
    registry.Add<FishTutorialPopup, FishTutorialPopupTrigger, TutorialFishInfoButton>();
}

}  // namespace minnow
