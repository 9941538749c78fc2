#include "gameplay/player/locomotion/MovementSpeedUpgradeModifier.h"

#include "engine/content/Fields.h"
#include "gameplay/player/locomotion/SimpleWalkerController.h"
#include "services/levelled/UpgradesController.h"

namespace minnow {

void MovementSpeedUpgradeModifier::Describe(Fields<MovementSpeedUpgradeModifier>& fields) {
    fields.Data("_controllerMovement", &MovementSpeedUpgradeModifier::_controllerMovement);
    fields.Data("_upgrade", &MovementSpeedUpgradeModifier::_upgrade);
}

void MovementSpeedUpgradeModifier::OnFirstFrame() {
    UpgradesController::instance()->GetModel(*_upgrade).onUpgrade.On(
        this, &MovementSpeedUpgradeModifier::Actualize);
    Actualize();
}

void MovementSpeedUpgradeModifier::Actualize() {
    const float bonus = UpgradesController::instance()->GetValue(*_upgrade);
    _controllerMovement->speed.AddModifier(this, FloatModifier(bonus, NumericAction::Add));
}

}  // namespace minnow
