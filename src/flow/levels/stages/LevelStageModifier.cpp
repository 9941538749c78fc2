/*
 * Turns a stage into a row number and refuses stages that the list doesn't cover.
 */
#include "flow/levels/stages/LevelStageModifier.h"

#include <stdexcept>
#include <utility>

namespace minnow {

void LevelStageModifier::Describe(Fields<LevelStageModifier>& fields) {
    fields.Data("_needToIgroneStages", &LevelStageModifier::_needToIgroneStages);
    fields.Data("_ignoreStages", &LevelStageModifier::_ignoreStages);
}

bool LevelStageModifier::CanApply(int stage) const {
    // With _ignoreStages at 2 and three rows, stages 2 to 4 use rows 0 to 2. Stage 1 gives row -1,
    // which passes only if early stages are skipped.
    const int row = stage - _ignoreStages;
    return Skips(stage) || (row >= 0 && std::cmp_less(row, rowsCount()));
}

void LevelStageModifier::Apply(int stage) {
    // OnApply indexes its list unchecked and relies on this test.
    if (!CanApply(stage)) {
        throw std::out_of_range(fmt::format("{} has no row for stage {}", location(), stage));
    }
    if (!Skips(stage)) {
        OnApply(stage - _ignoreStages);
    }
}

}  // namespace minnow
