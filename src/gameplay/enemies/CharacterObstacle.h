#pragma once

#include "core/modules/IModulesUser.h"
#include "gameplay/combat/CombatCharacterComponent.h"

namespace minnow {

/// Makes a living fish solid to the player, until the player has outgrown it.
class CharacterObstacle final : public CombatCharacterComponent, public ISceneModulesUser {
public:
    static void Describe(Fields<CharacterObstacle>& fields);

    void Actualize();

private:
    void OnEnable() override;

    Ref<Object> _obstacle;
};

}  // namespace minnow
