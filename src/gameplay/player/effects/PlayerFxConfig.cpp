/*
 * Registers the strengths and durations of two punches as data fields; durations may not be
 * negative, while strengths are left unbounded.
 */
#include "gameplay/player/effects/PlayerFxConfig.h"

#include "engine/content/Fields.h"

namespace minnow {

void PlayerFxConfig::Describe(Fields<PlayerFxConfig>& fields) {
    fields.Data("eatPunch", &PlayerFxConfig::eatPunch);
    fields.Data("eatPunchDuration", &PlayerFxConfig::eatPunchDuration).AtLeast(0);
    fields.Data("levelUpPunch", &PlayerFxConfig::levelUpPunch);
    fields.Data("levelUpPunchDuration", &PlayerFxConfig::levelUpPunchDuration).AtLeast(0);
}

}  // namespace minnow
