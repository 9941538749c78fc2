#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

class SimpleWalkerController;
class Upgrade;

/// Adds the value of a permanent upgrade to the player's speed.
class MovementSpeedUpgradeModifier final : public Component {
public:
    static void Describe(Fields<MovementSpeedUpgradeModifier>& fields);

private:
    void OnFirstFrame() override;
    void Actualize();

    Ref<SimpleWalkerController> _controllerMovement;
    Ref<Upgrade> _upgrade;
};

}  // namespace minnow
