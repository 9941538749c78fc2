/*
 * Looks for the character on first use and keeps it, unless `setCharacter()` came first.
 */
#include "gameplay/combat/CombatCharacterComponent.h"

namespace minnow {

CombatCharacter& CombatCharacterComponent::character() const {
    if (!_character) {
        _character = GetComponentInParent<CombatCharacter>(true);
    }
    return *_character;
}

}  // namespace minnow
