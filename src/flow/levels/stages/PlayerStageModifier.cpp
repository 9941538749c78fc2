#include "flow/levels/stages/PlayerStageModifier.h"

#include "gameplay/combat/DamageModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"

namespace minnow {

void PlayerStageModifier::StageModifier::Describe(Fields<StageModifier>& fields) {
    fields.Data("dealDamageModifier", &StageModifier::dealDamageModifier).AtLeast(0);
    fields.Data("getDamageModifier", &StageModifier::getDamageModifier).AtLeast(0);
}

void PlayerStageModifier::Describe(Fields<PlayerStageModifier>& fields) {
    fields.Extends<LevelStageModifier>();
    fields.Data("_stages", &PlayerStageModifier::_stages);
    fields.Bind(&PlayerStageModifier::_playerView);
}

void PlayerStageModifier::OnApply(int row) {
    const StageModifier& stage = _stages[row];
    _playerView->damageModule().damageModifier.AddModifier(
        this, {stage.getDamageModifier, NumericAction::Multiply});
    PlayerEatModule& bite = *_playerView->modules().GetModule<PlayerEatModule>();
    bite.damageModifier.AddModifier(this, {stage.dealDamageModifier, NumericAction::Multiply});
}

}  // namespace minnow
