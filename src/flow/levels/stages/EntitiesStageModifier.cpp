/*
 * Passes a stage's factors on to the world buffs shared by the fishes. The base class picks the
 * row and calls OnApplyRow, which registers four multipliers under this component as their source.
 */
#include "flow/levels/stages/EntitiesStageModifier.h"

#include "gameplay/enemies/EntitiesWorldBuffs.h"

namespace minnow {

void EntitiesStageRow::Describe(Fields<EntitiesStageRow>& fields) {
    fields.Data("speedModifier", &EntitiesStageRow::speedModifier).AtLeast(0);
    fields.Data("rangeModifier", &EntitiesStageRow::rangeModifier).AtLeast(0);
    fields.Data("prepareModifier", &EntitiesStageRow::prepareModifier).AtLeast(0);
    fields.Data("cooldownModifier", &EntitiesStageRow::cooldownModifier).AtLeast(0);
}

void EntitiesStageModifier::Describe(Fields<EntitiesStageModifier>& fields) {
    fields.Extends<LevelStageModifier>();
    // The rows live in the LevelStageRows template, which describes no fields itself, so each
    // concrete modifier must name them.
    fields.Data("_stages", &EntitiesStageModifier::_stages);
    fields.Bind(&EntitiesStageModifier::_worldBuffs);
}

void EntitiesStageModifier::OnApplyRow(const EntitiesStageRow& stage) {
    // A factor of 1 changes nothing, and 1.5 makes the value half as large again. For prepare and
    // cooldown, a factor below 1 shortens the wait.
    _worldBuffs->speedModifier.AddModifier(this, {stage.speedModifier, NumericAction::Multiply});
    _worldBuffs->prepareModifier.AddModifier(this, {stage.prepareModifier, NumericAction::Multiply});
    _worldBuffs->triggerRangeModifier.AddModifier(this, {stage.rangeModifier, NumericAction::Multiply});
    _worldBuffs->cooldownModifier.AddModifier(this, {stage.cooldownModifier, NumericAction::Multiply});
}

}  // namespace minnow
