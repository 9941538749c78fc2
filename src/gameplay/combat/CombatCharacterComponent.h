#pragma once

#include "gameplay/combat/CombatCharacter.h"

namespace minnow {

/// A feature of the character on its own object, or of the nearest one above it.
class CombatCharacterComponent : public Component {
public:
    CombatCharacter& character() const;

protected:
    /// For a component that has left its character's tree.
    void setCharacter(Ref<CombatCharacter> character) { _character = character; }

private:
    mutable Ref<CombatCharacter> _character;
};

}  // namespace minnow
