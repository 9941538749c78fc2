#include "flow/levels/stages/EntitiesStageModifier.h"

#include "gameplay/enemies/EntitiesWorldBuffs.h"

namespace minnow {

void EntitiesStageModifier::StageModifier::Describe(Fields<StageModifier>& fields) {
    fields.Data("speedModifier", &StageModifier::speedModifier).AtLeast(0);
    fields.Data("rangeModifier", &StageModifier::rangeModifier).AtLeast(0);
    fields.Data("prepareModifier", &StageModifier::prepareModifier).AtLeast(0);
    fields.Data("cooldownModifier", &StageModifier::cooldownModifier).AtLeast(0);
}

void EntitiesStageModifier::Describe(Fields<EntitiesStageModifier>& fields) {
    fields.Extends<LevelStageModifier>();
    fields.Data("_stages", &EntitiesStageModifier::_stages);
    fields.Bind(&EntitiesStageModifier::_worldBuffs);
}

void EntitiesStageModifier::OnApply(int row) {
    const StageModifier& stage = _stages[row];
    _worldBuffs->speedModifier.AddModifier(this, {stage.speedModifier, NumericAction::Multiply});
    _worldBuffs->prepareModifier.AddModifier(this, {stage.prepareModifier, NumericAction::Multiply});
    _worldBuffs->triggerRangeModifier.AddModifier(this, {stage.rangeModifier, NumericAction::Multiply});
    _worldBuffs->cooldownModifier.AddModifier(this, {stage.cooldownModifier, NumericAction::Multiply});
}

}  // namespace minnow
