#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

class WalkerMovement;
class Upgrade;

/// Adds the value of a permanent upgrade to the player's speed.
class MovementSpeedUpgradeModifier final : public Component {
public:
    static void Describe(Fields<MovementSpeedUpgradeModifier>& fields);

private:
    void OnFirstFrame() override;
    void Actualize();

    Ref<WalkerMovement> _movement;
    Ref<Upgrade> _upgrade;
};

}  // namespace minnow
