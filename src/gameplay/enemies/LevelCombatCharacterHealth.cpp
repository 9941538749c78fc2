/*
 * Sets a fish's starting health as a number of bites times the player's present damage, and sets
 * it again at each level the player gains while the component is enabled.
 */
#include "gameplay/enemies/LevelCombatCharacterHealth.h"

#include "engine/content/Fields.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"

namespace minnow {

void LevelCombatCharacterHealth::Describe(Fields<LevelCombatCharacterHealth>& fields) {
    fields.Data("_sameLevelHits", &LevelCombatCharacterHealth::_sameLevelHits).Above(0);
    fields.Data("_deltaPerLevel", &LevelCombatCharacterHealth::_deltaPerLevel).AtLeast(0);
}

void LevelCombatCharacterHealth::OnEnable() {
    // Catches up with levels gained while this was disabled, when the signal was not heard.
    Actualize();
    player().levelModule().onLevelUp.WhileEnabled(this, &LevelCombatCharacterHealth::Actualize);
}

void LevelCombatCharacterHealth::Actualize() {
    const PlayerLevelModule& levels = player().levelModule();
    // With 3 hits and a delta of 1, a fish two levels above the player takes 5. One four levels
    // below would come to -1, so the floor makes it 1.
    const int hits = std::max(1, _sameLevelHits + _deltaPerLevel * (character().level() - levels.level()));
    character().healthModule().ChangeStartHealth(levels.damage() * static_cast<float>(hits));
}

}  // namespace minnow
