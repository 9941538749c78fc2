/*
 * Finds an attack by its config's id in the assigned list and enables it. An unknown id changes
 * nothing, and enabling twice is harmless.
 */
#include "gameplay/player/attacks/PlayerAttacksModule.h"

#include <algorithm>

namespace minnow {

void PlayerAttacksModule::Describe(Fields<PlayerAttacksModule>& fields) {
    fields.Data("_attacks", &PlayerAttacksModule::_attacks);
}

void PlayerAttacksModule::Enable(std::string_view id) {
    const auto found = std::ranges::find(_attacks, id, &PlayerAttack::id);
    if (found != _attacks.end()) {
        (*found)->Enable();
    }
}

}  // namespace minnow
