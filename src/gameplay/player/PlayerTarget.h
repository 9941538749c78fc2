#pragma once

#include "gameplay/combat/CombatCharacterLinker.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

/// Marks a collider as the player's, for pick-ups, triggers and projectiles.
class PlayerTarget final : public CombatCharacterProxy {
public:
    PlayerView& view() const;

private:
    BaseCombatCharacter& represented() const override { return view(); }

    mutable Ref<PlayerView> _playerView;
};

}  // namespace minnow
