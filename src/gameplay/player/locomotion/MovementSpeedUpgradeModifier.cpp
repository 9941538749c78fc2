/*
 * Keeps the walker's speed in step with one upgrade, by subscribing to its model on the first
 * frame and entering its value as an added modifier.
 */
#include "gameplay/player/locomotion/MovementSpeedUpgradeModifier.h"

#include "engine/content/Fields.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "services/levelled/UpgradesController.h"

namespace minnow {

void MovementSpeedUpgradeModifier::Describe(Fields<MovementSpeedUpgradeModifier>& fields) {
    fields.Data("_movement", &MovementSpeedUpgradeModifier::_movement);
    fields.Data("_upgrade", &MovementSpeedUpgradeModifier::_upgrade);
}

void MovementSpeedUpgradeModifier::OnFirstFrame() {
    UpgradesController::instance()->GetModel(*_upgrade).onUpgrade.On(
        this, &MovementSpeedUpgradeModifier::Actualize);
    // Applies the value already held, which would otherwise wait for the next upgrade.
    Actualize();
}

void MovementSpeedUpgradeModifier::Actualize() {
    const float bonus = UpgradesController::instance()->GetValue(*_upgrade);
    // A value of 1.5 adds 1.5 units a second, always entered under this component as the key.
    _movement->speed().AddModifier(this, FloatModifier(bonus, NumericAction::Add));
}

}  // namespace minnow
