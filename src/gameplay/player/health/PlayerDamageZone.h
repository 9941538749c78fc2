#pragma once

#include "core/modules/IModule.h"
#include "core/values/ModifiedValue.h"
#include "gameplay/combat/CombatCharacterComponent.h"

namespace minnow {

/// Holds the damage of the player's own zones.
class PlayerDamageZone final : public CombatCharacterComponent, public ILocalModule {
public:
    ModifiedValue<float> damage{0};
};

}  // namespace minnow
