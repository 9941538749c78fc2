/*
 * Fills the menu card once, on its first frame, from the level manager's selection and the stage
 * names. It doesn't follow later changes in progress.
 */
#include "flow/menu/LevelScreen.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"
#include "flow/levels/progress/LevelManager.h"
#include "flow/levels/stages/StageNames.h"

namespace minnow {

void LevelScreen::Describe(Fields<LevelScreen>& fields) {
    fields.Data("_stageNames", &LevelScreen::_stageNames);
    fields.Data("_levelIndexLabel", &LevelScreen::_levelIndexLabel);
    fields.Data("_levelNameLabel", &LevelScreen::_levelNameLabel);
    fields.Data("_levelStageLabel", &LevelScreen::_levelStageLabel);
    fields.Data("_levelIcon", &LevelScreen::_levelIcon);
}

void LevelScreen::OnFirstFrame() {
    LevelManager& levels = *LevelManager::instance();
    // Selecting here fixes the level that the play button will start. It comes before the index is
    // read, because it may mark a level as completed and so raise that number.
    const LevelModel level = levels.GetAndSelectCurrentLevel();
    // Four levels and loops completed show as "level 5".
    _levelIndexLabel->setText(fmt::format("level {}", levels.GetLevelIndex() + 1));
    _levelNameLabel->setText(level.levelConfig->levelName);
    _levelStageLabel->setText(_stageNames->GetStageName(level.stage));
    _levelStageLabel->setColor(_stageNames->GetStageColor(level.stage));
    _levelIcon->setSprite(level.levelConfig->icon);
}

}  // namespace minnow
