/*
 * Scales the player's damage for the stage. The base class hands over the row, and its two factors
 * go to different modules of the player, registered under this component as their source.
 */
#include "flow/levels/stages/PlayerStageModifier.h"

#include "gameplay/combat/DamageModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"

namespace minnow {

void PlayerStageRow::Describe(Fields<PlayerStageRow>& fields) {
    fields.Data("dealDamageModifier", &PlayerStageRow::dealDamageModifier).AtLeast(0);
    fields.Data("getDamageModifier", &PlayerStageRow::getDamageModifier).AtLeast(0);
}

void PlayerStageModifier::Describe(Fields<PlayerStageModifier>& fields) {
    fields.Extends<LevelStageModifier>();
    fields.Data("_stages", &PlayerStageModifier::_stages);
    fields.Bind(&PlayerStageModifier::_playerView);
}

void PlayerStageModifier::OnApplyRow(const PlayerStageRow& stage) {
    // Both targets are called damageModifier: this one, on the damage module, is for damage taken,
    // and the one on the eat module is for damage dealt. Row values of 0.8 and 1.5 mean weaker
    // bites and harder hits on the player.
    _playerView->damageModule().damageModifier.AddModifier(
        this, {stage.getDamageModifier, NumericAction::Multiply});
    PlayerEatModule& bite = *_playerView->modules().GetModule<PlayerEatModule>();
    bite.damageModifier.AddModifier(this, {stage.dealDamageModifier, NumericAction::Multiply});
}

}  // namespace minnow
