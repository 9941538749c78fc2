/*
 * Applies the selected level's stage to the scene when it initializes. Before that, a content
 * check makes sure that the modifiers cover the stages of the level named in _level.
 */
#include "flow/levels/stages/LevelStage.h"

#include "flow/levels/progress/LevelManager.h"
#include "flow/levels/stages/LevelStageModifier.h"

namespace minnow {

void LevelStage::Describe(Fields<LevelStage>& fields) {
    fields.Data("_level", &LevelStage::_level);
    fields.Check(&LevelStage::FindMissingRow);
}

std::string LevelStage::FindMissingRow(const LevelStage& self) {
    // Inactive objects are checked too, although Initialize passes them over. With a stagesCount
    // of 3, stages 0, 1 and 2 are tried, and the first gap is reported.
    for (const auto& modifier : self.GetComponentsInChildren<LevelStageModifier>(true)) {
        for (int stage = 0; stage < self._level->stagesCount; ++stage) {
            if (!modifier->CanApply(stage)) {
                return fmt::format("{} has no row for stage {}, and {} is played at stages 0 to {}",
                                   modifier->location(), stage, self._level->levelName,
                                   self._level->stagesCount - 1);
            }
        }
    }
    return {};
}

std::vector<Ref<LevelStageModifier>> LevelStage::modifiers() const {
    return GetComponentsInChildren<LevelStageModifier>();
}

void LevelStage::Initialize() {
    // The stage comes from the selection and not from _level. With nothing selected, this selects
    // the next level.
    const int stage = LevelManager::instance()->GetAndSelectCurrentLevel().stage;
    for (const Ref<LevelStageModifier>& modifier : modifiers()) {
        modifier->Apply(stage);
    }
}

}  // namespace minnow
