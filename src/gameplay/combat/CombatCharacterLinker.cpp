/*
 * Binds to content the one reference through which a linker answers.
 */
#include "gameplay/combat/CombatCharacterLinker.h"

#include "engine/content/Fields.h"

namespace minnow {

void CombatCharacterLinker::Describe(Fields<CombatCharacterLinker>& fields) {
    fields.Data("_character", &CombatCharacterLinker::_character);
}

}  // namespace minnow
