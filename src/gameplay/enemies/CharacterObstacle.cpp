/*
 * Keeps an object active only while its fish is alive and not below the player's level. Enabling,
 * the fish's death and a player's level-up all lead to the same full recalculation, so their order
 * does not matter.
 */
#include "gameplay/enemies/CharacterObstacle.h"

#include "engine/scene/Object.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"

namespace minnow {

void CharacterObstacle::Describe(Fields<CharacterObstacle>& fields) {
    fields.Data("_obstacle", &CharacterObstacle::_obstacle);
}

void CharacterObstacle::OnEnable() {
    character().healthModule().onDie.WhileEnabled(this, &CharacterObstacle::Actualize);
    modules().GetModule<PlayerView>()->levelModule().onLevelUp.WhileEnabled(this,
                                                                            &CharacterObstacle::Actualize);
    Actualize();
}

void CharacterObstacle::Actualize() {
    // Equal levels still block: a level 3 fish is solid to a level 3 player and gives way at level
    // 4.
    const bool outgrown = character().level() < modules().GetModule<PlayerView>()->level();
    _obstacle->SetActive(!outgrown && !character().isDead());
}

}  // namespace minnow
